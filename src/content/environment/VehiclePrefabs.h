#pragma once
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "platform/core/prefab.h"
#include "platform/packages/vehicle/car_builder.h"

namespace game::content {

// One drivable vehicle as the spawner copies it.
struct VehicleDef {
  engine::vehicle::CarBuild build{};
  float maxSpeed = 120.0f;        // km/h
  float maxTorque = 420.0f;       // newton-metres
  float cargoHoldSeconds = 3.0f;  // the vehicle stands still this long after dropped cargo
};

// Refuses a speed, torque or hold that is not above 0, and a body without size.
void check(const VehicleDef& def);

// The vehicle: its root tagged "Player" carries the car, its body collider (Body) is
// tagged "PlayerCollider", and CargoHolder/Cargo holds the seven dogs in GOODS_TYPES
// order, each hidden until the cargo controller shows the mission's one.
engine::Prefab vehiclePrefab(std::string name, const VehicleDef& def);

// One prefab per catalogue vehicle, in catalogue order: "Vehicle1", "Vehicle2", ...
std::vector<engine::Prefab> vehiclePrefabs(const Catalogue& catalogue);

}  // namespace game::content
