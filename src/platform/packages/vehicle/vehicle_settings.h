#pragma once
#include <functional>

#include "platform/core/subsystem.h"
#include "platform/packages/vehicle/handling_preset.h"

namespace engine::vehicle {

enum class ControllerType { Keyboard, Mobile, Custom };

// The vehicle package's global settings, owned by the engine for the whole run.
class VehicleSettings final : public Subsystem {
 public:
  static VehicleSettings& current();  // the running engine's settings

  int behaviorIndex() const { return behaviorIndex_; }
  // Any index outside 0 ... kHandlingPresetCount - 1 is a UsageError.
  void setBehaviorIndex(int index);
  const HandlingPreset& behavior() const { return handlingPreset(behaviorIndex_); }

  // Steering of the on-screen controls: both off means the left and right buttons.
  bool steerByTilt = false;
  bool steerWithWheel = false;
  ControllerType controllerType = ControllerType::Keyboard;

  // Game hook: while it answers true the mission is over and engine sounds stay off.
  std::function<bool()> missionOver;

 private:
  int behaviorIndex_ = 0;
};

}  // namespace engine::vehicle
