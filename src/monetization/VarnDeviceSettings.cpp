/*
 * Sets the shared ad limit from the system's name and memory size.
 */
#include "monetization/VarnDeviceSettings.h"

#include "monetization/AdConstants.h"
#include "platform/device/system_info.h"

namespace game {

void VarnDeviceSettings::LowDeviceCheck() {
  // A substring match, so 8.1.0 counts too.
  if (engine::SystemInfo::operatingSystem().find("Android OS 8.1") != std::string::npos) {
    AdConstants::limitAds = true;
    return;
  }
  // Exactly 1024 is not limited.
  if (engine::SystemInfo::systemMemorySize() < 1024) AdConstants::limitAds = true;
}

}  // namespace game
