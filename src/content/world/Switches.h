#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/builders/Pose.h"
#include "content/builders/Triggers.h"
#include "platform/core/engine.h"
#include "platform/packages/vehicle/car_controller.h"
#include "platform/physics/rigidbody.h"
#include "world/Activator.h"
#include "world/BallActivatorTrigger.h"
#include "world/VehicleSwitcher.h"

namespace game::content {

// Where the player changes vehicle: the trigger and the vehicle waiting beside it, in the
// set's space.
struct SwitchCarDef {
  TriggerDef trigger{.size = {6.0f, 3.0f, 6.0f}, .pose = {.position = {0.0f, 1.5f, 0.0f}}};
  Pose car{.position = {8.0f, 0.3f, 0.0f}};
};
// Refuses a bad trigger or car pose.
void check(const SwitchCarDef& def);

struct SwitchCarRefs {
  engine::Ref<VehicleSwitcher> switcher;
  engine::Ref<engine::vehicle::CarController> car;  // inactive until the switch
};
// The switch point under parent at pose, with a copy of vehicle (a player vehicle prefab,
// root tagged "Player") waiting inactive; a prefab without a CarController is refused.
SwitchCarRefs addSwitchCar(engine::GameObject& parent, std::string name, const Pose& pose,
                           const SwitchCarDef& def, const engine::Prefab& vehicle);

// Balls held up on a slope until a vehicle drives by; optionally hidden until a vehicle
// whose top object is named showFor passes the show trigger. Poses in the set's space.
struct BallsDef {
  std::vector<glm::vec3> balls{{-2.0f, 4.0f, 10.0f}, {0.0f, 4.5f, 11.0f}, {2.0f, 4.0f, 10.0f}};
  float radius = 0.6f;
  float mass = 20.0f;
  TriggerDef release{.size = {10.0f, 3.0f, 3.0f}, .pose = {.position = {0.0f, 1.5f, 0.0f}}};
  std::optional<TriggerDef> show{};
  std::string showFor = "Car";
};
// Refuses no balls, a radius or mass not above 0, bad triggers and an empty showFor.
void check(const BallsDef& def);

struct BallsRefs {
  engine::Ref<BallActivatorTrigger> release;
  engine::Ref<Activator> show;  // set only with a show trigger
  engine::Ref<engine::GameObject> container;
  std::vector<engine::Ref<engine::Rigidbody>> balls;
};
BallsRefs addBalls(engine::GameObject& parent, std::string name, const Pose& pose,
                   const BallsDef& def = {});

}  // namespace game::content
