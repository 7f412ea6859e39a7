#pragma once
#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/packages/vehicle/waypoints_container.h"
#include "platform/physics/rigidbody.h"
#include "world/controlHub.h"

namespace game {

// What the two opponent drivers share: their fields, the navigator they plan with, the
// checks of their route and the waypoint count.
class AICarDriver : public engine::Behaviour {
 public:
  enum class AIType { FollowWaypoints = 0, ChasePlayer = 1 };

  engine::Ref<controlHub> carController;
  engine::Ref<engine::Rigidbody> rigid;
  engine::Ref<engine::vehicle::WaypointsContainer> waypointsContainer;
  int currentWaypoint = 0;
  engine::Ref<engine::Transform> targetChase;
  // Its world height is the height of the obstacle rays.
  engine::Ref<engine::GameObject> FrontLeftWheelCollider;
  AIType _AIType = AIType::FollowWaypoints;
  std::uint32_t obstacleLayers = ~0u;
  int wideRayLength = 20;
  int tightRayLength = 20;
  int sideRayLength = 3;
  float rayInput = 0.0f;
  bool raycasting = false;
  float resetTime = 0.0f;   // seconds stuck
  float resetTime1 = 0.0f;  // seconds turned over
  float steerInput = 0.0f;
  float gasInput = 0.0f;
  float brakeInput = 0.0f;
  bool limitSpeed = false;
  float maximumSpeed = 100.0f;
  bool smoothedSteer = true;
  float maximumSpeedInBrakeZone = 10.0f;  // 0 after leaving a zone
  bool inBrakeZone = false;
  int lap = 0;
  int totalWaypointPassed = 0;
  int nextWaypointPassRadius = 40;
  bool ignoreWaypointNow = false;
  engine::Ref<engine::NavMeshAgent> navigator;
  engine::Ref<engine::GameObject> navigatorObject;
  bool IsToBeStopped = false;
  float tempMaxSpeed = 0.0f;

  void awake() override;
  void update() override;

 protected:
  AICarDriver() = default;

  // The route this mode needs. Without it the driver switches itself off and the step
  // stops with one error line.
  void checkRoute(std::string_view method);
  // Plans towards the current waypoint or the chase target while the navigator stands
  // on the mesh.
  void updateDestination();
  // Counts the current waypoint as passed once the car is within the pass radius.
  void passWaypoint();
  bool followsWaypoints() const { return _AIType == AIType::FollowWaypoints; }
  engine::Transform& waypointAt(int index);
};

}  // namespace game
