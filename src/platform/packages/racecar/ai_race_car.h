#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/packages/vehicle/vehicle_input.h"

namespace engine::vehicle {
class CarController;
class WaypointsContainer;
}  // namespace engine::vehicle

namespace engine::racecar {

// A computer-driven race car: it drives the CarController on its object round its
// waypoints, up to its top speed, slows in brake zones and for sharp corners, backs out
// when stuck and rights itself when turned over. The race (lap lines, finishing) counts
// currentLap and writes endTime; a car finished with inBrakeZone set and no zone speed
// comes to a stop and stays there.
class AIRaceCar : public Behaviour, public vehicle::VehicleInputSource {
 public:
  Ref<vehicle::WaypointsContainer> waypointsContainer;  // the scene's first one when not set
  int currentWaypoint = 0;
  float nextWaypointPassRadius = 10.0f;  // metres
  float topSpeed = 120.0f;               // km/h
  float cornerSpeed = 35.0f;             // km/h for a waypoint at right angles or more

  // Race state, read and written by the game.
  int currentLap = 0;
  bool inBrakeZone = false;
  float brakeZoneSpeed = 0.0f;  // km/h, the zone's target speed; 0 outside a zone
  float startTime = 0.0f;       // game time when the car started
  float endTime = 0.0f;

  // Route progress.
  int lap = 0;  // times the waypoint list wrapped
  int totalWaypointPassed = 0;

  vehicle::VehicleInput vehicleInput() override { return input_; }

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void passWaypoints();
  float targetSpeed(float angle) const;
  vehicle::VehicleInput pedals(float speed, float target) const;
  bool recover(float dt, vehicle::VehicleInput& in);
  void rightUp();

  Ref<vehicle::CarController> car_;
  vehicle::VehicleInput input_;
  float stuckTime_ = 0.0f;
  float backingUp_ = 0.0f;
  float flippedTime_ = 0.0f;
  bool warned_ = false;
};

}  // namespace engine::racecar
