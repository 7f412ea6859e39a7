#pragma once
#include <optional>
#include <string>

#include "platform/core/subsystem.h"

namespace engine {

// What the device says about itself. Read from the machine on first use (uname,
// /proc/meminfo); tests set the values they need.
class SystemInfo final : public Subsystem {
 public:
  static const std::string& operatingSystem();  // e.g. "Linux 6.1.0 x86_64"
  static void setOperatingSystem(std::string description);
  static int systemMemorySize();  // megabytes; 0 when unknown
  static void setSystemMemorySize(int megabytes);

 private:
  static SystemInfo& self();

  std::optional<std::string> operatingSystem_;
  std::optional<int> memory_;
};

}  // namespace engine
