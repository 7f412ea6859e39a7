#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace engine::vehicle {

// An ordered route for computer-driven cars: unless set in the scene, the children of its
// object in their order.
class WaypointsContainer : public Component {
 public:
  std::vector<Ref<Transform>> waypoints;

  void awake() override;
  void collectChildren();  // replaces waypoints with the object's children, in order
  int count() const { return static_cast<int>(waypoints.size()); }
  Transform* waypoint(int index) const;  // null when out of range or destroyed
};

}  // namespace engine::vehicle
