#pragma once

namespace engine::vehicle {

// What a driver asks of a car in one physics step.
struct VehicleInput {
  float throttle = 0.0f;   // 0 ... 1
  float steer = 0.0f;      // -1 full left ... +1 full right
  float brake = 0.0f;      // 0 ... 1; held at a standstill it reverses
  float handbrake = 0.0f;  // 0 ... 1
  bool nitro = false;
  bool reverse = false;  // reverse gear engaged: the throttle drives backwards
};

// A driver that lives on the car's own object (an AI, a control hub). When a car has one,
// it drives the car and the on-screen buttons do not; while it is disabled the car stands
// parked.
class VehicleInputSource {
 public:
  virtual ~VehicleInputSource() = default;
  virtual VehicleInput vehicleInput() = 0;  // read by the car every physics step
  // The car's speed in km/h, after each physics step, for drivers that read it back.
  virtual void reportSpeed(float /*kmh*/) {}
};

}  // namespace engine::vehicle
