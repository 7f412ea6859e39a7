#pragma once
// Plays a --script over the desktop game's frames: the same commands as the headless
// runner's, waits counted in the seconds the frames stepped the engine by. Keys come from
// the keyboard and taps are mouse clicks, both through the window's events; the autopilot
// is the runner's; the end of the script (done, `quit` or a failed command) closes the
// window as its close button does.
#include <cstddef>
#include <string>
#include <vector>

#include "../sim/script.h"

namespace desktop {

class DesktopGame;

class ScriptPlayer {
 public:
  ScriptPlayer(DesktopGame& game, std::vector<sim::Command> commands)
      : game_(game), commands_(std::move(commands)) {}

  // Called after every frame with the seconds it stepped; runs the commands that are due.
  // False once the script has ended (done, quit, or a failed command).
  bool advance(double frameSeconds);
  // 0 while everything did what it says, 3 after a failed expect, tap or wait for.
  int status() const { return status_; }

 private:
  bool waiting(double frameSeconds);
  static bool shown(const std::string& path);
  bool run(const sim::Command& command);
  bool tap(const sim::Command& command);
  bool expect(const sim::Command& command);
  bool fail(const sim::Command& command, const std::string& why);
  void end();

  DesktopGame& game_;
  std::vector<sim::Command> commands_;
  std::size_t next_ = 0;
  double waitLeft_ = 0.0;
  const sim::Command* holding_ = nullptr;     // a hold whose key is down
  const sim::Command* waitingFor_ = nullptr;  // a "wait for" whose object is not shown yet
  bool nextFrame_ = false;  // a click or a screenshot that the next frame carries out
  int status_ = 0;
  bool ended_ = false;
};

}  // namespace desktop
