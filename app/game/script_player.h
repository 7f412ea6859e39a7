#pragma once
// Plays a --script over the desktop game's frames: the same commands as the headless
// runner's, waits counted in the seconds the frames stepped the engine by.
#include <cstddef>
#include <string>
#include <vector>

#include "../sim/script.h"

namespace desktop {

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<sim::Command> commands) : commands_(std::move(commands)) {}

  // Called after every frame with the seconds it stepped; runs the commands that are due.
  // False once the script has ended (done, quit, or a failed command).
  bool advance(double frameSeconds);
  // 0 while everything did what it says, 3 after a failed expect or tap.
  int status() const { return status_; }

 private:
  bool waiting(double frameSeconds);
  static bool shown(const std::string& path);
  bool run(const sim::Command& command);
  bool expect(const sim::Command& command);
  bool fail(const sim::Command& command, const std::string& why);

  std::vector<sim::Command> commands_;
  std::size_t next_ = 0;
  double waitLeft_ = 0.0;
  const sim::Command* holding_ = nullptr;     // a hold whose key is down
  const sim::Command* waitingFor_ = nullptr;  // a "wait for" whose object is not shown yet
  int status_ = 0;
  bool ended_ = false;
  bool warnedAutopilot_ = false;
};

}  // namespace desktop
