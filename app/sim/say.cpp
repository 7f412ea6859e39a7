#include "say.h"

#include <cstdio>

#include "platform/core/time.h"

namespace sim {

void say(const std::string& line) {
  std::printf("[%8.2f] %s\n", static_cast<double>(engine::Time::time()), line.c_str());
}

}  // namespace sim
