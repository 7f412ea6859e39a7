#pragma once

namespace engine::vehicle {

// How forgiving a car is to drive. Index 0 is the simulator preset.
struct HandlingPreset {
  const char* name;
  float steerHelper;     // 0 ... 1: how much the velocity follows the car's heading
  bool tractionControl;  // cuts drive to a spinning wheel
  bool antiLockBrakes;   // eases the brake on a locked wheel
  float antiRoll;        // newtons per unit of compression difference across an axle
  float angularDrag;
  float rearGrip;             // sideways stiffness of the rear tyres
  float highSpeedSteerAngle;  // degrees of steering left at high speed
};

inline constexpr int kHandlingPresetCount = 6;

// The preset for an index from 0 to kHandlingPresetCount - 1; any other index is a
// UsageError.
const HandlingPreset& handlingPreset(int index);

}  // namespace engine::vehicle
