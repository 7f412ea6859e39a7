#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/builders/Pose.h"
#include "platform/core/engine.h"
#include "platform/packages/vehicle/brake_zone.h"
#include "platform/packages/vehicle/waypoints_container.h"

namespace game::content {

// A stretch where computer-driven cars slow down: a trigger box centred on position,
// turned by yaw degrees, in the route's space.
struct BrakeZoneDef {
  glm::vec3 position{0.0f};
  glm::vec3 size{16.0f, 6.0f, 16.0f};
  float yaw = 0.0f;
  float targetSpeed = 30.0f;  // km/h
};

// An opponents' route: the waypoints in driving order (the last leads back to the first)
// and its brake zones, all in the route's space.
struct WaypointRouteDef {
  std::vector<glm::vec3> points{};
  std::vector<BrakeZoneDef> brakeZones{};
};

// Refuses a route without points, non-finite values, a zone size not above 0 and a
// target speed not above 0.
void check(const WaypointRouteDef& def);

// A brake zone shaped like `shape` on every corner of the closed route that turns by more
// than sharperThanDegrees, centred on the corner and turned to the way the cars arrive.
std::vector<BrakeZoneDef> cornerBrakeZones(const std::vector<glm::vec3>& points,
                                           float sharperThanDegrees = 45.0f,
                                           const BrakeZoneDef& shape = {});

struct WaypointRouteRefs {
  engine::Ref<engine::vehicle::WaypointsContainer> route;
  std::vector<engine::Ref<engine::vehicle::BrakeZone>> brakeZones;
};

// The route under parent at pose: "Waypoint0", "Waypoint1", ... and "BrakeZone0", ...
// beneath it; the container lists the waypoints alone.
WaypointRouteRefs addWaypointRoute(engine::GameObject& parent, std::string name, const Pose& pose,
                                   const WaypointRouteDef& def);

}  // namespace game::content
