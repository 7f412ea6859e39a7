/*
 * Finds the settings through the running engine and guards the preset index, which is checked
 * before it is stored so that a rejected one leaves the current preset in place.
 */
#include "platform/packages/vehicle/vehicle_settings.h"

#include <string>

#include "platform/core/engine.h"

namespace engine::vehicle {

VehicleSettings& VehicleSettings::current() { return Engine::require().system<VehicleSettings>(); }

void VehicleSettings::setBehaviorIndex(int index) {
  if (index < 0 || index >= kHandlingPresetCount) {
    throwUsage("VehicleSettings", "setBehaviorIndex", nullptr,
               "no handling preset " + std::to_string(index));
  }
  behaviorIndex_ = index;
}

}  // namespace engine::vehicle
