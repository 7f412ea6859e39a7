#pragma once
#include <string>

namespace sim {

// One line of the run's story, stamped with the game's clock.
void say(const std::string& line);

}  // namespace sim
