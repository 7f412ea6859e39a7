#pragma once
// The frame loop of a run: each frame the controls are worked (by the autopilot or by
// the keys), the engine steps, and the narrators tell what happened in the mission or on
// the menus.
#include <memory>
#include <string>
#include <vector>

#include "autopilot.h"
#include "content/Missions.h"
#include "menu_narrator.h"
#include "narrator.h"
#include "platform/core/engine.h"
#include "script.h"

namespace engine::vehicle {
class DrivingButtons;
}  // namespace engine::vehicle

namespace sim {

class Runner {
 public:
  Runner(engine::Engine& engine, double frameSeconds, const game::content::Missions& missions,
         bool autopilotOn = true)
      : engine_(engine),
        frameSeconds_(frameSeconds),
        missions_(missions),
        autopilot_(std::make_unique<Autopilot>(missions)),
        autopilotOn_(autopilotOn) {}

  void frame();
  // Frames for `seconds` of the runner's clock, whatever the game's time scale.
  void runFor(double seconds);
  // Frames until the results screen has been shown or maxFrames have run; false when the
  // results never came.
  bool runToResults(long long maxFrames);
  // Frames until the object at path is active, for at most `seconds` of the runner's
  // clock; false when it never was.
  bool runUntilActive(const std::string& path, double seconds);
  void setAutopilot(bool on);
  // A driver that has seen nothing yet, for the next mission of a run that plays several.
  void freshAutopilot();
  // The narrators' story on or off (the career tells its own, a line a mission).
  void setNarrating(bool on);
  // On: before and after each frame the run waits for the work other threads do for it
  // (web requests, the ad network's callbacks), so it lands in the same frame on every run.
  void setSteady(bool on) { steady_ = on; }
  bool stopped() const;  // the game asked to quit

  // Runs the commands in order; 0 when every one did what it says, 3 when an expect or a
  // tap failed (the run stops there).
  int runScript(const std::vector<Command>& commands);

  const Narrator& narrator() const { return narrator_; }
  double frameSeconds() const { return frameSeconds_; }

 private:
  bool runCommand(const Command& command);
  bool expect(const Command& command);

  engine::Engine& engine_;
  double frameSeconds_;
  const game::content::Missions& missions_;
  std::unique_ptr<Autopilot> autopilot_;
  engine::Ref<engine::vehicle::DrivingButtons> buttons_;  // the scene's, while it shows them
  Narrator narrator_;
  MenuNarrator menuNarrator_;
  bool autopilotOn_ = true;
  bool narrating_ = true;
  bool steady_ = false;
  bool quit_ = false;
};

}  // namespace sim
