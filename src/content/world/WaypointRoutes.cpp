/*
 * Turns a plain route description into scene objects, and can derive brake zones from the bends of
 * a closed loop of points. The derived zones are ordinary definitions, so a caller puts them into
 * the route's definition before the build. The build checks the whole definition first, then hangs
 * a marker per waypoint and a trigger per brake zone under one root, so that the root's pose
 * places them all.
 */
#include "content/world/WaypointRoutes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"
#include "content/builders/Triggers.h"

namespace game::content {
namespace {

std::string indexed(const char* field, std::size_t i) {
  return std::string(field) + "[" + std::to_string(i) + "]";
}

void checkZone(const DefCheck& check, const std::string& field, const BrakeZoneDef& zone) {
  check.finite(field + ".position", zone.position);
  check.positive(field + ".size", zone.size);
  check.finite(field + ".yaw", zone.yaw);
  // Infinity is above 0 too, so the finite check is what keeps it out.
  check.finite(field + ".targetSpeed", zone.targetSpeed);
  check.above(field + ".targetSpeed", zone.targetSpeed, 0.0f);
}

// The heading of a flat direction, in degrees, positive towards the right of +Z.
float headingOf(glm::vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// How far the way turns at a corner, 0 to 180 degrees, seen from above.
float turnAt(glm::vec3 before, glm::vec3 corner, glm::vec3 after) {
  // Height is dropped, so a slope on a straight road counts as no turn.
  glm::vec2 in{corner.x - before.x, corner.z - before.z};
  glm::vec2 out{after.x - corner.x, after.z - corner.z};
  // Points that coincide seen from above give no direction to normalize, so they count as straight
  // on.
  if (glm::length(in) < 1e-4f || glm::length(out) < 1e-4f) return 0.0f;
  float cosine = glm::dot(glm::normalize(in), glm::normalize(out));
  // Rounding can push the cosine just past 1, where acos would return NaN.
  return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

}  // namespace

void check(const WaypointRouteDef& def) {
  DefCheck check("WaypointRouteDef");
  if (def.points.empty()) check.fail("points", "is empty");
  for (std::size_t i = 0; i < def.points.size(); ++i)
    check.finite(indexed("points", i), def.points[i]);
  for (std::size_t i = 0; i < def.brakeZones.size(); ++i) {
    checkZone(check, indexed("brakeZones", i), def.brakeZones[i]);
  }
}

std::vector<BrakeZoneDef> cornerBrakeZones(const std::vector<glm::vec3>& points,
                                           float sharperThanDegrees, const BrakeZoneDef& shape) {
  std::vector<BrakeZoneDef> zones;
  const std::size_t n = points.size();
  if (n < 3) return zones;  // fewer points make no corner
  for (std::size_t i = 0; i < n; ++i) {
    // Neighbours wrap round the loop: with 4 points, point 0 has point 3 before it. Adding n first
    // keeps the unsigned index from dropping below zero.
    glm::vec3 before = points[(i + n - 1) % n];
    glm::vec3 after = points[(i + 1) % n];
    // A turn of exactly the threshold gets no zone. From (0,0,0) over (0,0,10) to (10,0,10) the
    // turn is 90 degrees, so at 45 the corner gets a zone with yaw 0.
    if (turnAt(before, points[i], after) <= sharperThanDegrees) continue;
    // Size and target speed come from the shape; its position and yaw are overwritten.
    BrakeZoneDef zone = shape;
    zone.position = points[i];
    zone.yaw = headingOf(points[i] - before);
    zones.push_back(zone);
  }
  return zones;
}

WaypointRouteRefs addWaypointRoute(engine::GameObject& parent, std::string name, const Pose& pose,
                                   const WaypointRouteDef& def) {
  check(def);
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& root = addMarker(parent, std::move(name), pose);
  WaypointRouteRefs refs;
  auto& route = root.addComponent<engine::vehicle::WaypointsContainer>();
  for (std::size_t i = 0; i < def.points.size(); ++i) {
    engine::GameObject& point =
        addMarker(root, "Waypoint" + std::to_string(i), {.position = def.points[i]});
    // The list order is the driving order, so it must follow def.points.
    route.waypoints.emplace_back(&point.transform());
  }
  for (std::size_t i = 0; i < def.brakeZones.size(); ++i) {
    const BrakeZoneDef& zone = def.brakeZones[i];
    TriggerDef volume{.size = zone.size, .pose = {zone.position, {0.0f, zone.yaw, 0.0f}}};
    engine::BoxCollider& box = addTrigger(root, "BrakeZone" + std::to_string(i), volume);
    refs.brakeZones.emplace_back(
        &box.gameObject().addComponent<engine::vehicle::BrakeZone>(zone.targetSpeed));
  }
  refs.route = &route;
  return refs;
}

}  // namespace game::content
