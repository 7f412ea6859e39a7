/*
 * Finds mission and free-driving markers that stand where they cannot be used. markerFaults runs
 * the checks on each marker from the ground outwards: terrain, river, scenery, navigation mesh.
 * Each check returns an empty string when it finds nothing and otherwise the reason, and the first
 * reason ends the checks for that marker. The geometryFaults overloads choose the markers and the
 * file to name; checkGeometry throws the first fault, while GeometryGuard reports them all when
 * the scene starts.
 */
#include "content/places/GeometryCheck.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/math.h"
#include "platform/navigation/nav_mesh.h"

namespace game::content {
namespace {

constexpr const char* kMissionsFile = "data/missions.json";
constexpr const char* kFreeModeFile = "data/freemode.json";
// How far the ground may rise within a marker's footprint above the marker.
constexpr float kBuriedBy = 1.0f;
// How far a marker may be from the nearest walkable point of the navigation mesh.
constexpr float kOffMesh = 1.5f;

std::string metres(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(v));
  return text;
}

std::string mapPoint(glm::vec2 p) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.0f, %.0f)", static_cast<double>(p.x),
                static_cast<double>(p.y));
  return text;
}

// The footprint's corners and edge middles, turned by its heading.
std::vector<glm::vec2> footprintPoints(const Marker& m) {
  // The heading is in degrees: 0 points forward along +z and 90 along +x.
  const float yaw = glm::radians(m.heading);
  const glm::vec2 right{std::cos(yaw), -std::sin(yaw)};
  const glm::vec2 forward{std::sin(yaw), std::cos(yaw)};
  const glm::vec2 centre{m.position.x, m.position.z};
  std::vector<glm::vec2> points;
  // Nine points, the centre included. A footprint of 4 by 8 is sampled at 0 and 2 to each side and
  // at 0 and 4 to the front and back.
  for (float x : {-0.5f, 0.0f, 0.5f}) {
    for (float z : {-0.5f, 0.0f, 0.5f}) {
      points.push_back(centre + x * m.footprint.x * right + z * m.footprint.y * forward);
    }
  }
  return points;
}

// Compares the highest ground under the footprint with the marker's own height. For a marker at
// height 10, ground reaching 11 still passes and 11.4 is refused as rising 1.4 m.
std::string buried(const Marker& m, const PlaceLayout& layout, float height) {
  float highest = -1e9f;
  for (glm::vec2 p : footprintPoints(m)) highest = std::max(highest, layout.surfaceAt(p));
  if (highest - height <= kBuriedBy) return {};
  return "inside the terrain: the ground rises " + metres(highest - height) +
         " above it within its footprint";
}

std::string inRiver(glm::vec2 at, const PlaceLayout& layout) {
  // Comes before the water test, because a point on a bridge can also lie over the river.
  if (layout.bridgeAt(at)) return {};
  for (const RiverCourse& river : layout.rivers) {
    if (river.inWater(at)) return "in a river's water";
  }
  return {};
}

std::string inScenery(const Marker& m, const PlaceLayout& layout) {
  const glm::vec2 at{m.position.x, m.position.z};
  for (const SceneryItem& item : layout.scenery) {
    // Bridges are meant to be driven on, so standing on one is no fault.
    if (item.kind == SceneryKind::Bridge) continue;
    const glm::vec2 where{item.position.x, item.position.z};
    // The margin is a quarter of the footprint's diagonal and ignores the heading. A 3 by 4
    // footprint adds 1.25, so an item of radius 2 refuses markers closer than 3.25. Heights play
    // no part.
    if (glm::distance(at, where) < item.radius + 0.25f * glm::length(m.footprint)) {
      return "inside a " + std::string(sceneryKindName(item.kind)) + " at " + mapPoint(where);
    }
  }
  return {};
}

// The search reaches twice the allowed distance, so that a near miss can be reported with its
// figure: 2.2 m away gives that number, while finding nothing gives the general message. Only the
// horizontal distance counts.
std::string offMesh(glm::vec3 onSurface, engine::NavMesh& navigation) {
  engine::NavLocation nearest =
      navigation.nearest(onSurface, {2.0f * kOffMesh, 3.0f, 2.0f * kOffMesh});
  if (!nearest) return "off the navigation mesh: no walkable ground within " + metres(2 * kOffMesh);
  const float away =
      glm::length(glm::vec2(nearest.point.x - onSurface.x, nearest.point.z - onSurface.z));
  if (away <= kOffMesh) return {};
  return "off the navigation mesh: the nearest walkable ground is " + metres(away) + " away";
}

}  // namespace

std::vector<DataError> markerFaults(const std::string& file, const std::vector<Marker>& markers,
                                    const PlaceLayout& layout, engine::NavMesh& navigation) {
  std::vector<DataError> faults;
  for (const Marker& m : markers) {
    // A path's markers share their field: one fault for the leg.
    if (!faults.empty() && faults.back().field() == m.field) continue;
    const glm::vec2 at{m.position.x, m.position.z};
    // A marker's y is an offset above the ground, not an absolute height.
    const float height = layout.surfaceAt(at) + m.position.y;
    const bool reached = m.kind == MarkerKind::Reached;
    // A room may have ground rising into it, so it skips this test and is checked against scenery
    // alone.
    std::string why = m.kind == MarkerKind::Room ? std::string() : buried(m, layout, height);
    if (why.empty() && reached) why = inRiver(at, layout);
    if (why.empty()) why = inScenery(m, layout);
    // Tested at ground level, leaving out the marker's own offset, because the mesh follows the
    // surface driven on.
    if (why.empty() && reached) why = offMesh({at.x, layout.surfaceAt(at), at.y}, navigation);
    if (!why.empty()) faults.emplace_back(file, m.field, why + " at " + mapPoint(at));
  }
  return faults;
}

// Route markers come before world sets, so checkGeometry throws a route fault first when both have
// one.
std::vector<DataError> geometryFaults(const Mission& mission, const PlaceLayout& layout,
                                      engine::NavMesh& navigation) {
  std::vector<Marker> markers = missionMarkers(mission);
  std::vector<Marker> sets = worldSetMarkers(mission);
  markers.insert(markers.end(), sets.begin(), sets.end());
  return markerFaults(kMissionsFile, markers, layout, navigation);
}

std::vector<DataError> geometryFaults(const FreeDriving& free, std::size_t entry,
                                      const PlaceLayout& layout, engine::NavMesh& navigation) {
  return markerFaults(kFreeModeFile, freeDrivingMarkers(free, entry), layout, navigation);
}

void checkGeometry(const Mission& mission, const PlaceLayout& layout, engine::NavMesh& navigation) {
  std::vector<DataError> faults = geometryFaults(mission, layout, navigation);
  if (!faults.empty()) throw faults.front();
}

void GeometryGuard::start() {
  engine::NavMesh& navigation = engine::NavMesh::get();
  // Without a built mesh, a layout and something to check, nothing is reported. When both mission
  // and free are set, the mission wins.
  if (!navigation.isBuilt() || !layout || (!mission && !free)) return;
  const std::vector<DataError> faults = mission
                                            ? geometryFaults(*mission, *layout, navigation)
                                            : geometryFaults(*free, freeEntry, *layout, navigation);
  for (const DataError& fault : faults) {
    engine::refuseData(fault.file(), fault.field() + ": " + fault.reason(),
                       "the level is played as it stands");
  }
}

}  // namespace game::content
