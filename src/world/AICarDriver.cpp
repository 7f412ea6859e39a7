/*
 * Keeps an opponent on its route: a child object with a nav mesh agent plans from the car towards
 * the current waypoint or the chase target, while a counter steps through the waypoints and wraps
 * into laps. awake() has to run first, because updateDestination() uses the navigator it creates
 * without a check. A derived step calls checkRoute() before the others, since they dereference the
 * container or the target unchecked.
 */
#include "world/AICarDriver.h"

#include "platform/core/errors.h"
#include "platform/core/type_name.h"

namespace game {

void AICarDriver::awake() {
  rigid = gameObject().getComponent<engine::Rigidbody>();
  if (!waypointsContainer) {
    waypointsContainer = engine::findObjectOfType<engine::vehicle::WaypointsContainer>();
  }
  engine::GameObject& child = gameObject().scene().createObject("Navigator", &transform());
  child.transform().setLocalPosition(glm::vec3(0.0f));
  auto& agent = child.addComponent<engine::NavMeshAgent>();
  agent.radius = 0.5f;
  agent.speed = 1.0f;
  agent.angularSpeed = 1000.0f;
  agent.height = 1.0f;
  agent.avoidancePriority = 50;
  navigator = &agent;
  navigatorObject = &child;
  tempMaxSpeed = maximumSpeed;
}

void AICarDriver::update() {
  // The agent only plans; wherever it walked, it starts its next plan at the car.
  if (navigatorObject) navigatorObject->transform().setLocalPosition(glm::vec3(0.0f));
}

void AICarDriver::checkRoute(std::string_view method) {
  const char* missing = nullptr;
  if (!followsWaypoints()) {
    if (!targetChase) missing = "Target Chase Couldn't Found!";
  } else if (!waypointsContainer) {
    missing = "Waypoints Container Couldn't Found!";
  } else if (waypointsContainer->count() == 0) {
    // An empty container is refused as well, because even index 0 would name no waypoint.
    missing = "Waypoints Container Doesn't Have Any Waypoints!";
  }
  if (!missing) return;
  setEnabled(false);
  engine::throwUsage(engine::typeNameOf(*this), method, &gameObject(), missing);
}

engine::Transform& AICarDriver::waypointAt(int index) {
  engine::Transform* waypoint = waypointsContainer->waypoint(index);
  if (!waypoint) {
    engine::throwUsage(engine::typeNameOf(*this), "Navigation", &gameObject(),
                       "waypoint " + std::to_string(index) + " of " +
                           std::to_string(waypointsContainer->count()) + " is gone");
  }
  return *waypoint;
}

void AICarDriver::updateDestination() {
  engine::NavMeshAgent& agent = *navigator;
  if (!agent.isOnNavMesh()) return;
  glm::vec3 target =
      followsWaypoints() ? waypointAt(currentWaypoint).position() : targetChase->position();
  // The planned corridor follows the car as it drives, so the same target needs no new
  // search.
  if (agent.hasPath() && agent.destination() == target) return;
  agent.setDestination(target);
}

void AICarDriver::passWaypoint() {
  glm::vec3 waypoint = waypointAt(currentWaypoint).position();
  // Drops the height difference: for an unscaled car, a waypoint 30 units across and 40 above
  // counts as 30 away, not 50, and so passes a radius of 40.
  waypoint.y = transform().position().y;
  glm::vec3 local = transform().inverseTransformPoint(waypoint);
  if (glm::length(local) >= static_cast<float>(nextWaypointPassRadius)) return;
  ++currentWaypoint;
  ++totalWaypointPassed;
  // With 3 waypoints, passing index 2 gives 3, which wraps to 0 and adds a lap;
  // totalWaypointPassed keeps growing.
  if (currentWaypoint >= waypointsContainer->count()) {
    currentWaypoint = 0;
    ++lap;
  }
}

}  // namespace game
