#pragma once
#include "platform/core/engine.h"
#include "platform/packages/vehicle/vehicle_input.h"

namespace game {

// The control data of a driven vehicle. Whoever drives the car (the opponent's driver)
// writes its demands here; the car on the same object reads them every physics step and
// reports its speed back.
class controlHub : public engine::Behaviour, public engine::vehicle::VehicleInputSource {
 public:
  float Vertical = 0.0f;    // throttle, 0 ... 1
  float Horizontal = 0.0f;  // steering, -1 full left ... +1 full right
  float VerticalMassShift = 0.0f;
  float HorizontalMassShift = 0.0f;
  bool rearBrakeOn = false;  // held as the handbrake
  bool restartBike = false;
  bool fullRestartBike = false;
  bool reverse = false;  // reverse gear: the throttle drives backwards
  bool isBraking = false;
  float speed = 0.0f;      // km/h, kept current by the car
  float direction = 1.0f;  // +1 forward, -1 while a stuck driver backs off
  bool IsAI = false;

  engine::vehicle::VehicleInput vehicleInput() override;
  void reportSpeed(float kmh) override { speed = kmh; }
};

}  // namespace game
