/*
 * Gives each platform a fixed name, usable at compile time; a value outside the enum also ends at
 * "LinuxPlayer".
 */
#pragma once
#include <string_view>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

constexpr std::string_view platformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::IPhonePlayer:
      return "IPhonePlayer";
    case RuntimePlatform::LinuxPlayer:
      break;
  }
  return "LinuxPlayer";
}

}  // namespace engine
