/*
 * Prints lines of the story to standard output, each after the game time in seconds, while one
 * process-wide switch is on.
 */
#include "say.h"

#include <cstdio>

#include "platform/core/process_reset.h"
#include "platform/core/time.h"

namespace sim {
namespace {
bool told = true;
[[maybe_unused]] const bool registered = engine::ProcessReset::add([] { told = true; });
}  // namespace

void setStoryTold(bool on) { told = on; }

void say(const std::string& line) {
  if (!told) return;
  std::printf("[%8.2f] %s\n", static_cast<double>(engine::Time::time()), line.c_str());
}

}  // namespace sim
