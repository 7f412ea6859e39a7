/*
 * Keeps the handling presets in a constant table and returns references into it, which stay valid
 * for the whole run.
 */
#include "platform/packages/vehicle/handling_preset.h"

#include <array>
#include <string>

#include "platform/core/errors.h"

namespace engine::vehicle {

namespace {
// Values follow the field order of HandlingPreset: Drift has steerHelper 0.2, rearGrip 0.6 and
// highSpeedSteerAngle 25. A row's position is its index, so reordering rows changes what a stored
// index selects.
constexpr std::array<HandlingPreset, kHandlingPresetCount> kPresets{{
    {"Simulator", 0.1f, false, false, 3000.0f, 0.1f, 1.0f, 12.0f},
    {"Racing", 0.4f, true, true, 6000.0f, 0.5f, 1.0f, 10.0f},
    {"Semi-Arcade", 0.6f, true, true, 8000.0f, 1.0f, 1.1f, 15.0f},
    {"Drift", 0.2f, false, false, 4000.0f, 0.2f, 0.6f, 25.0f},
    {"Fun", 0.8f, true, true, 10000.0f, 2.0f, 1.2f, 20.0f},
    {"Off-Road", 0.5f, true, true, 5000.0f, 0.8f, 1.0f, 15.0f},
}};
}  // namespace

const HandlingPreset& handlingPreset(int index) {
  if (index < 0 || index >= kHandlingPresetCount) {
    throwUsage("vehicle", "handlingPreset", nullptr, "no preset " + std::to_string(index));
  }
  return kPresets[static_cast<std::size_t>(index)];
}

}  // namespace engine::vehicle
