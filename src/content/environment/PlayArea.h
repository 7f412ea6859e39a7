#pragma once
#include <vector>

#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace engine::vehicle {
class VehicleCamera;
}

namespace game {
class CheckPointController;
class VehicleSpawner;
}  // namespace game

namespace game::content {

struct Play {
  engine::Ref<engine::vehicle::VehicleCamera> camera;  // VehicleCamera, off until play starts
  engine::Ref<CheckPointController> checkpoints;       // CheckPoints
  engine::Ref<VehicleSpawner> spawner;                 // Spawner
};

// What drives a mission: the vehicle camera rig, the route's shared state with its pick-up
// sound, and the spawner with the drivable vehicles.
Play buildPlay(engine::Scene& scene, std::vector<engine::Prefab> vehicles);

}  // namespace game::content
