#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/behaviour.h"
#include "platform/navigation/nav_corridor.h"
#include "platform/navigation/nav_location.h"
#include "platform/navigation/nav_mesh_path.h"

namespace engine {

// Plans a route over the NavMesh and walks a simulated position along it. With
// updatePosition the object follows that position; without it the object stays where
// others put it. Either way, moving the object from outside drags the simulated
// position along, so an agent pinned to a vehicle every frame plans from the vehicle.
// Queries are not const: each first catches up with such moves and with rebakes.
class NavMeshAgent final : public Behaviour {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  float speed = 3.5f;           // units per second along the path
  float angularSpeed = 120.0f;  // degrees per second, turning the object to its motion
  float acceleration = 8.0f;    // units per second squared
  int avoidancePriority = 50;   // kept for scenes; agents do not steer round each other
  float stoppingDistance = 0.0f;
  bool autoBraking = true;  // slow down to stop at the end instead of overshooting
  bool updatePosition = true;
  bool updateRotation = true;
  bool isStopped = false;

  bool isOnNavMesh();
  // Plans to the mesh point nearest target; false when the agent is off the mesh or
  // nothing near target is on it. An unreachable target gives a partial path.
  bool setDestination(glm::vec3 target);
  std::optional<glm::vec3> destination() const { return destination_; }
  bool hasPath() const { return !corridor_.empty(); }
  NavPathStatus pathStatus() const { return status_; }
  void resetPath();

  float remainingDistance();    // along the path; 0 without one
  glm::vec3 desiredVelocity();  // towards the steering target at speed; zero once arrived
  glm::vec3 velocity() const { return velocity_; }
  glm::vec3 steeringTarget();                   // the next corner of the path
  const std::vector<glm::vec3>& pathCorners();  // from the agent to the path's end
  glm::vec3 nextPosition();                     // the simulated position
  void setNextPosition(glm::vec3 position);
  // Places the agent on the mesh at position, object included, and drops its path.
  bool warp(glm::vec3 position);

  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  glm::vec3 searchExtents() const;
  bool sync();
  void place(glm::vec3 position);
  void follow(glm::vec3 position);
  bool replan();
  void refreshCorners();
  float desiredSpeed();
  void advance(float dt);
  glm::vec3 pointAhead(float distance) const;
  void moveTo(glm::vec3 point);
  void keepCorridorUnderfoot();
  void writeTransform();
  void turn(float dt);

  NavLocation location_;
  glm::vec3 simPosition_{0.0f};
  NavCorridor corridor_;
  std::optional<glm::vec3> destination_;
  NavLocation target_;
  NavPathStatus status_ = NavPathStatus::Invalid;
  std::vector<glm::vec3> corners_;
  bool cornersDirty_ = true;
  glm::vec3 velocity_{0.0f};
  float currentSpeed_ = 0;
  glm::vec3 seen_{0.0f};  // the object's position when last looked at or written
  std::uint64_t meshGeneration_ = 0;
  bool synced_ = false;
};

}  // namespace engine
