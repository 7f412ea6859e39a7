/*
 * Walks a simulated position across the mesh surface and keeps three things in step with it: the
 * polygon underfoot, the corridor of polygons to the target, and the corners drawn from that
 * corridor. Public calls that read or change the position go through sync() first, which re-places
 * the agent after a rebake or follows an outside move of the transform. Each update() then picks a
 * speed, walks along the corners, writes the transform and turns it. Corners are rebuilt lazily,
 * so whatever changes the position or the corridor has to set cornersDirty_.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/navigation/nav_mesh.h"

namespace engine {
namespace {
constexpr float kFollowTolerance = 0.05f;  // a drag the mesh blocked by more re-places
constexpr float kArrived = 1e-3f;
constexpr int kMaxCorners = 256;
constexpr glm::vec3 kDestinationExtents{4.0f, 8.0f, 4.0f};

float flatDistance(glm::vec3 a, glm::vec3 b) {
  // Height is left out because a drag's goal may float above or sink below the surface: a goal of
  // (1, 0.5, 0) and a landing point of (1, 0, 0) give 0, so the drag counts as unblocked.
  return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}
}  // namespace

glm::vec3 NavMeshAgent::searchExtents() const {
  float across = std::max(radius * 2.0f, 1.0f);
  return {across, std::max(height, 2.0f), across};
}

bool NavMeshAgent::sync() {
  if (!isActiveAndEnabled()) {
    location_ = {};
    return false;
  }
  NavMesh& mesh = NavMesh::get();
  std::uint64_t generation = mesh.generation();
  glm::vec3 position = transform().position();
  if (!synced_ || generation != meshGeneration_) {
    // A rebake outdates the stored polygon references, so location and corridor are both looked up
    // again. It starts from simPosition_, which can stand apart from the object while
    // updatePosition is off; the first sync has only the transform to go by.
    place(synced_ ? simPosition_ : position);
    synced_ = true;
    meshGeneration_ = generation;
    seen_ = position;
    if (destination_ && !replan()) corridor_.clear();
  } else if (position != seen_) {
    seen_ = position;
    follow(position);
  }
  return true;
}

void NavMeshAgent::place(glm::vec3 position) {
  location_ = NavMesh::get().nearest(position, searchExtents());
  simPosition_ = location_ ? location_.point : position;
  cornersDirty_ = true;
}

void NavMeshAgent::follow(glm::vec3 position) {
  NavMesh& mesh = NavMesh::get();
  cornersDirty_ = true;
  if (location_) {
    std::vector<NavPolyRef> visited;
    NavLocation moved = mesh.moveAlongSurface(location_, position, visited);
    if (moved && flatDistance(moved.point, position) <= kFollowTolerance) {
      location_ = moved;
      simPosition_ = moved.point;
      corridor_.startMoved(visited);
      keepCorridorUnderfoot();
      return;
    }
  }
  place(position);
  if (location_ && !corridor_.trimTo(location_.poly) && destination_) replan();
}

bool NavMeshAgent::replan() {
  cornersDirty_ = true;
  NavMesh& mesh = NavMesh::get();
  target_ = mesh.nearest(*destination_, kDestinationExtents);
  bool partial = false;
  std::vector<NavPolyRef> polys = mesh.findCorridor(location_, target_, partial);
  if (polys.empty()) {
    corridor_.clear();
    status_ = NavPathStatus::Invalid;
    return false;
  }
  corridor_.assign(std::move(polys));
  status_ = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  return true;
}

void NavMeshAgent::refreshCorners() {
  if (!cornersDirty_) return;
  // Cleared before the early return, so an agent without a location or corridor keeps an empty
  // list until something marks it dirty again.
  cornersDirty_ = false;
  corners_.clear();
  if (!location_ || corridor_.empty()) return;
  corners_ = NavMesh::get().corners(simPosition_, target_.point, corridor_.polys(), kMaxCorners);
}

bool NavMeshAgent::isOnNavMesh() { return sync() && location_; }

bool NavMeshAgent::setDestination(glm::vec3 target) {
  if (!sync() || !location_) return false;
  // Stored before planning, so a plan that fails now is tried again after the next rebake.
  destination_ = target;
  return replan();
}

void NavMeshAgent::resetPath() {
  destination_.reset();
  corridor_.clear();
  status_ = NavPathStatus::Invalid;
  corners_.clear();
  cornersDirty_ = true;
}

const std::vector<glm::vec3>& NavMeshAgent::pathCorners() {
  sync();
  refreshCorners();
  return corners_;
}

float NavMeshAgent::remainingDistance() {
  const auto& corners = pathCorners();
  float total = 0;
  for (std::size_t i = 1; i < corners.size(); ++i)
    total += glm::distance(corners[i - 1], corners[i]);
  return total;
}

glm::vec3 NavMeshAgent::steeringTarget() {
  const auto& corners = pathCorners();
  for (const auto& corner : corners) {
    if (glm::distance(corner, simPosition_) > kArrived) return corner;
  }
  return corners.empty() ? simPosition_ : corners.back();
}

glm::vec3 NavMeshAgent::desiredVelocity() {
  if (!sync() || !location_ || !hasPath() || isStopped) return glm::vec3(0.0f);
  if (remainingDistance() <= std::max(stoppingDistance, kArrived)) return glm::vec3(0.0f);
  glm::vec3 toward = steeringTarget() - simPosition_;
  float length = glm::length(toward);
  return length > kArrived ? toward / length * speed : glm::vec3(0.0f);
}

glm::vec3 NavMeshAgent::nextPosition() {
  sync();
  return simPosition_;
}

void NavMeshAgent::setNextPosition(glm::vec3 position) {
  if (!sync()) return;
  follow(position);
  if (updatePosition) writeTransform();
}

bool NavMeshAgent::warp(glm::vec3 position) {
  if (!sync()) return false;
  // Looked up before anything is reset, so a failed search leaves the path and position as they
  // were.
  NavLocation found = NavMesh::get().nearest(position, searchExtents());
  if (!found) return false;
  resetPath();
  location_ = found;
  simPosition_ = found.point;
  velocity_ = glm::vec3(0.0f);
  currentSpeed_ = 0;
  writeTransform();
  return true;
}

void NavMeshAgent::onEnable() {
  synced_ = false;
  velocity_ = glm::vec3(0.0f);
  currentSpeed_ = 0;
}

void NavMeshAgent::onDisable() {
  resetPath();
  location_ = {};
}

void NavMeshAgent::update() {
  if (!sync()) return;
  float dt = Time::deltaTime();
  advance(dt);
  if (updatePosition && location_) writeTransform();
  turn(dt);
}

float NavMeshAgent::desiredSpeed() {
  if (!location_ || !hasPath() || isStopped) return 0;
  float left = remainingDistance() - stoppingDistance;
  if (left <= kArrived) return 0;
  if (!autoBraking) return speed;
  // Braking from v to rest takes v * v / (2 * a), solved here for v: with acceleration 8 and 0.25
  // units left the cap is sqrt(2 * 8 * 0.25) = 2 units per second.
  return std::min(speed, std::sqrt(2.0f * std::max(acceleration, 0.0f) * left));
}

void NavMeshAgent::advance(float dt) {
  if (dt <= 0) return;
  velocity_ = glm::vec3(0.0f);
  if (!location_ || !hasPath()) {
    currentSpeed_ = 0;
    return;
  }
  currentSpeed_ = moveTowards(currentSpeed_, desiredSpeed(), std::max(acceleration, 0.0f) * dt);
  // remainingDistance() also refreshes corners_, which pointAhead() reads directly, so it has to
  // run first. The minimum keeps the step from passing the end of the path.
  float step = std::min(currentSpeed_ * dt, remainingDistance());
  if (step <= 0) return;
  glm::vec3 before = simPosition_;
  moveTo(pointAhead(step));
  velocity_ = (simPosition_ - before) / dt;
}

glm::vec3 NavMeshAgent::pointAhead(float distance) const {
  glm::vec3 at = simPosition_;
  // Corner 0 is where the agent stands, so walking starts with corner 1. With legs of 1 and 2
  // units, a distance of 1.5 uses up the first leg and ends 0.5 / 2, a quarter, along the second.
  for (std::size_t i = 1; i < corners_.size(); ++i) {
    float leg = glm::distance(at, corners_[i]);
    if (leg >= distance) return leg > 0 ? at + (corners_[i] - at) * (distance / leg) : at;
    distance -= leg;
    at = corners_[i];
  }
  return at;
}

void NavMeshAgent::moveTo(glm::vec3 point) {
  std::vector<NavPolyRef> visited;
  NavLocation moved = NavMesh::get().moveAlongSurface(location_, point, visited);
  cornersDirty_ = true;
  if (!moved) return;
  location_ = moved;
  simPosition_ = moved.point;
  corridor_.startMoved(visited);
  keepCorridorUnderfoot();
}

void NavMeshAgent::keepCorridorUnderfoot() {
  // A move that never touched the old corridor leaves it starting elsewhere.
  if (!corridor_.empty() && corridor_.polys().front() != location_.poly && destination_) {
    replan();
  }
}

void NavMeshAgent::writeTransform() {
  transform().setPosition(simPosition_);
  // Read back rather than copied from simPosition_, since sync() compares exactly and any rounding
  // in the transform would look like an outside move.
  seen_ = transform().position();
}

void NavMeshAgent::turn(float dt) {
  if (!updateRotation) return;
  glm::vec3 flat{velocity_.x, 0.0f, velocity_.z};
  if (glm::length(flat) < kArrived) return;
  glm::quat facing = lookRotation(glm::normalize(flat));
  transform().setRotation(rotateTowards(transform().rotation(), facing, angularSpeed * dt));
}

}  // namespace engine
