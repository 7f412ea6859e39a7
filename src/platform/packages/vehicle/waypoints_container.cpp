/*
 * Supplies a route's points by index, filling the list from the object's children on awake.
 */
#include "platform/packages/vehicle/waypoints_container.h"

namespace engine::vehicle {

void WaypointsContainer::awake() {
  // A list already filled is kept; only an empty one is replaced by the children.
  if (waypoints.empty()) collectChildren();
}

void WaypointsContainer::collectChildren() {
  waypoints.clear();
  for (int i = 0; i < transform().childCount(); ++i) waypoints.emplace_back(&transform().child(i));
}

Transform* WaypointsContainer::waypoint(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return waypoints[static_cast<std::size_t>(index)].get();
}

}  // namespace engine::vehicle
