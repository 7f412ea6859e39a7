/*
 * Answers questions about the machine from values cached in the engine's subsystem: each getter
 * fills its empty optional on the first call and returns the stored value from then on. A setter
 * writes the same optional, so a value set before the first read keeps the machine from being
 * asked.
 */
#include "platform/device/system_info.h"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>

#include "platform/core/engine.h"

namespace engine {
namespace {

std::string readOperatingSystem() {
  utsname name{};
  if (uname(&name) != 0) return "Linux";
  return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

int readMemoryMegabytes() {
  std::ifstream meminfo("/proc/meminfo");
  std::string line;
  while (std::getline(meminfo, line)) {
    std::istringstream fields(line);
    std::string label;
    long long kilobytes = 0;
    // A line such as "MemTotal: 16384000 kB" passes, and 16384000 / 1024 gives 16000; the unit is
    // left unread.
    if (fields >> label >> kilobytes && label == "MemTotal:") {
      return static_cast<int>(kilobytes / 1024);
    }
  }
  return 0;
}

}  // namespace

SystemInfo& SystemInfo::self() { return Engine::require().system<SystemInfo>(); }

const std::string& SystemInfo::operatingSystem() {
  SystemInfo& info = self();
  if (!info.operatingSystem_) info.operatingSystem_ = readOperatingSystem();
  return *info.operatingSystem_;
}

void SystemInfo::setOperatingSystem(std::string description) {
  self().operatingSystem_ = std::move(description);
}

int SystemInfo::systemMemorySize() {
  SystemInfo& info = self();
  if (!info.memory_) info.memory_ = readMemoryMegabytes();
  return *info.memory_;
}

void SystemInfo::setSystemMemorySize(int megabytes) { self().memory_ = megabytes; }

}  // namespace engine
