#pragma once
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "content/world/WheelEffects.h"
#include "platform/core/prefab.h"
#include "platform/packages/vehicle/car_builder.h"

namespace game::content {

// One drivable vehicle as the spawner copies it.
struct VehicleDef {
  engine::vehicle::CarBuild build{};
  float maxSpeed = 120.0f;         // km/h
  float maxTorque = 420.0f;        // newton-metres
  float maxSteerAngle = 35.0f;     // degrees at a standstill
  float brakeTorque = 3000.0f;     // newton-metres per wheel
  float nitroForce = 6000.0f;      // newtons
  float cargoHoldSeconds = 3.0f;   // the vehicle stands still this long after dropped cargo
  WheelEffectsDef wheelEffects{};  // tyre marks, smoke and the skid sound
};

// Refuses a speed, torque or hold that is not above 0, and a body without size.
void check(const VehicleDef& def);

// The vehicle: its root tagged "Player" carries the car and a box just inside the body,
// its body collider (Body) is tagged "PlayerCollider" and hands its hits to the HUD's
// health, and CargoHolder/Cargo holds the seven dogs in GOODS_TYPES order, each hidden
// until the cargo controller shows the mission's one; a knock on the shown dog is a
// cargo-loss report. Lying on its side or roof, the vehicle offers the reset.
engine::Prefab vehiclePrefab(std::string name, const VehicleDef& def);

// A catalogue vehicle's handling, from the four figures its garage bars show: top speed
// (Speed), pull (Acceleration), steering lock and brakes (Control) and nitro (N2O).
VehicleDef handlingOf(const PlayerCar& vehicle);

// One prefab per catalogue vehicle, in catalogue order: "Vehicle1", "Vehicle2", ...
std::vector<engine::Prefab> vehiclePrefabs(const Catalogue& catalogue);

}  // namespace game::content
