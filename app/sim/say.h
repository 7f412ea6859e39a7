#pragma once
#include <string>

namespace sim {

// One line of the run's story, stamped with the game's clock.
void say(const std::string& line);
// Off: say() prints nothing (a run that tells its own story, as the career does).
void setStoryTold(bool on);

}  // namespace sim
