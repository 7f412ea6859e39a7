#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "content/builders/Pose.h"
#include "content/world/WheelEffects.h"
#include "platform/core/engine.h"
#include "platform/packages/vehicle/car_builder.h"
#include "platform/packages/vehicle/waypoints_container.h"
#include "world/Korr_AICarController.h"
#include "world/controlHub.h"

namespace game::content {

// A computer-driven car: its shape and the driver's settings the scenes choose.
struct OpponentDef {
  engine::vehicle::CarBuild car{};
  glm::vec4 colour{0.8f, 0.15f, 0.1f, 1.0f};
  std::uint32_t obstacleLayers = ~0u;
  int wideRayLength = 20;
  int tightRayLength = 20;
  int sideRayLength = 3;
  bool limitSpeed = false;
  float maximumSpeed = 100.0f;
  bool smoothedSteer = true;
  float maximumSpeedInBrakeZone = 10.0f;
  int nextWaypointPassRadius = 40;
  std::optional<WheelEffectsDef> wheelEffects = WheelEffectsDef{};
};

// Refuses a car that cannot be built (mass, body, wheels not above 0), ray lengths below
// 0, speeds not above 0 (the zone speed may be 0) and a pass radius below 1.
void check(const OpponentDef& def);

// The opponent: a car whose root is the body collider tagged "AICarCollider", with its
// rigid body, the control hub the car reads and the driver writing it. The driver makes
// its "Navigator" child when it wakes.
engine::Prefab opponentPrefab(const OpponentDef& def = {});

struct OpponentRefs {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::vehicle::CarController> car;
  engine::Ref<controlHub> hub;
  engine::Ref<Korr_AICarController> driver;
};

// An opponent under parent at pose that drives route from its first waypoint, lap after
// lap.
OpponentRefs addOpponent(engine::GameObject& parent, std::string name, const Pose& pose,
                         const engine::Prefab& opponent,
                         engine::vehicle::WaypointsContainer& route);
// An opponent that chases target instead.
OpponentRefs addChaser(engine::GameObject& parent, std::string name, const Pose& pose,
                       const engine::Prefab& opponent, engine::Transform& target);

}  // namespace game::content
