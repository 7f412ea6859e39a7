/*
 * Turns a place's river lines into water in carved beds, and builds the bridges' objects. The
 * courses come first: each takes one flat surface height from the natural land, and both the carve
 * and the water volumes are then worked out from that height. The carve changes only the terrain,
 * while the builders add game objects under a parent. Bridges stand apart from this: they arrive
 * with their ends already set, answer height queries and become a deck with rails.
 */
#include "content/places/Rivers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/builders/Markers.h"
#include "content/world/Hazards.h"
#include "content/world/Models.h"
#include "platform/navigation/nav_mesh_source.h"
#include "platform/physics/box_collider.h"

namespace game::content {
namespace {

// The water sits this far below the lowest ground along the river.
constexpr float kFreeboard = 0.6f;
// The banks rise this steeply beyond their top where the land is higher.
constexpr float kBankSlope = 0.35f;
constexpr float kDeckThickness = 0.6f;
constexpr float kRailHeight = 1.0f;
constexpr glm::vec4 kTimber{0.45f, 0.32f, 0.2f, 1.0f};
constexpr glm::vec4 kRail{0.35f, 0.25f, 0.16f, 1.0f};

// The height the carve leaves at distance d from the middle line.
float carvedHeight(const RiverCourse& river, float d) {
  const float half = 0.5f * river.width;
  // This is 0.2 m above the lowest natural ground on the line. With the surface at 0 and the
  // default width and depth, the bed is at -2, the bank top at 0.8 at 11 m out, and the slope
  // reaches 4.3 at 21 m.
  const float bankTop = river.surface + kFreeboard + 0.2f;
  if (d <= half) return river.bed();
  if (d <= half + RiverCourse::kBank) {
    return river.bed() + (bankTop - river.bed()) * smoothstep(half, half + RiverCourse::kBank, d);
  }
  return bankTop + (d - half - RiverCourse::kBank) * kBankSlope;
}

// The vector's y holds the map's z, so yaw is 0 along +z and 90 along +x; boxes turned by it must
// have their length on local z.
float yawOf(glm::vec2 direction) { return glm::degrees(std::atan2(direction.x, direction.y)); }

}  // namespace

float RiverCourse::distanceTo(glm::vec2 p) const {
  // A line with fewer than two points keeps this huge distance, so nothing counts as in its water.
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    best = std::min(best, segmentDistance(p, points[i], points[i + 1]).distance);
  }
  return best;
}

std::vector<RiverCourse> riverCourses(const Place& place) {
  std::vector<RiverCourse> courses;
  for (const River& river : place.rivers) {
    RiverCourse course{.points = river.points, .width = river.width, .depth = river.depth};
    float lowest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < river.points.size(); ++i) {
      const glm::vec2 a = river.points[i];
      const glm::vec2 b = river.points[i + 1];
      // Samples lie roughly 2 m apart: a 9 m leg gets 4 steps of 2.25 m. At least one step keeps
      // both ends sampled and avoids dividing by zero.
      const int steps = std::max(1, static_cast<int>(glm::distance(a, b) / 2.0f));
      for (int s = 0; s <= steps; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(steps);
        // Reads the uncarved land, so the level doesn't depend on whether the terrain has been cut
        // yet.
        lowest = std::min(lowest, Terrain::natural(place, a + t * (b - a)));
      }
    }
    course.surface = lowest - kFreeboard;
    courses.push_back(std::move(course));
  }
  return courses;
}

void carveRivers(Terrain& terrain, const std::vector<RiverCourse>& rivers) {
  for (const RiverCourse& river : rivers) {
    // Far enough for the rising bank to meet any hill the river passes between.
    const float radius = river.reach() + 20.0f;
    for (std::size_t i = 0; i + 1 < river.points.size(); ++i) {
      const glm::vec2 a = river.points[i];
      const glm::vec2 b = river.points[i + 1];
      terrain.forSamplesNear(a, b, radius, [&](glm::vec2 p, float& height, std::size_t) {
        // Taking the lower height means the carve never raises land, and overlapping legs or
        // rivers give the same result in any order.
        height = std::min(height, carvedHeight(river, segmentDistance(p, a, b).distance));
      });
    }
  }
}

std::optional<float> Bridge::topAt(glm::vec2 p) const {
  const glm::vec2 a{from.x, from.z};
  const glm::vec2 b{to.x, to.z};
  const SegmentDistance d = segmentDistance(p, a, b);
  const float length = glm::distance(a, b);
  // Signed distance along the deck from its start. The distance to the segment alone would also
  // accept points just past the ends, so this squares them off.
  const float beyond = glm::dot(p - a, b - a) / std::max(length, 1e-3f);
  if (d.distance > 0.5f * width || beyond < 0.0f || beyond > length) return std::nullopt;
  return from.y + d.along * (to.y - from.y);
}

void buildRivers(engine::GameObject& parent, const std::vector<RiverCourse>& rivers) {
  for (std::size_t r = 0; r < rivers.size(); ++r) {
    const RiverCourse& river = rivers[r];
    for (std::size_t i = 0; i + 1 < river.points.size(); ++i) {
      const glm::vec2 a = river.points[i];
      const glm::vec2 b = river.points[i + 1];
      const glm::vec2 middle = 0.5f * (a + b);
      // Each reach overlaps the next by half a width, so the bends hold water too.
      const glm::vec3 size{river.width, river.depth + 0.3f,
                           glm::distance(a, b) + 0.5f * river.width};
      // The pose lies at the water's top, so the navigation box below is shifted down by half its
      // height: for a 2 m depth it is 2.3 m tall and ends 0.3 m under the bed.
      Pose pose{.position = {middle.x, river.surface, middle.y}, .euler = {0, yawOf(b - a), 0}};
      WaterScripts& water =
          addWater(parent, "River" + std::to_string(r + 1) + "Reach" + std::to_string(i + 1), pose,
                   {.size = size});
      // Nothing plans a way through the water.
      water.gameObject().addComponent<engine::NavMeshSource>(
          size, glm::vec3(0.0f, -0.5f * size.y, 0.0f), true);
    }
  }
}

void addBridge(engine::GameObject& parent, std::string name, const Bridge& bridge) {
  const glm::vec3 span = bridge.to - bridge.from;
  const float length = glm::length(span);
  // Negative because a positive turn about x tips +z down; a deck rising 1 m over 10 m gets about
  // -5.7 degrees.
  const float pitch = -glm::degrees(std::asin(span.y / std::max(length, 1e-3f)));
  Pose pose{.position = 0.5f * (bridge.from + bridge.to),
            .euler = {pitch, yawOf({span.x, span.z}), 0.0f}};
  engine::GameObject& deck = addMarker(parent, std::move(name), pose);
  const glm::vec3 deckSize{bridge.width, kDeckThickness, length};
  const glm::vec3 deckCentre{0.0f, -0.5f * kDeckThickness, 0.0f};
  deck.addComponent<engine::BoxCollider>(deckSize, deckCentre);
  deck.addComponent<engine::NavMeshSource>(deckSize, deckCentre);
  addModel(deck, "Deck", {.size = deckSize, .colour = kTimber, .pose = {.position = deckCentre}});
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec3 railSize{0.25f, kRailHeight, length};
    // Keeps the rail's outer face flush with the deck's edge: on a 9 m deck its centre is at 4.375
    // m. Rails are children of the deck, so they tilt with it.
    const glm::vec3 at{side * 0.5f * (bridge.width - 0.25f), 0.5f * kRailHeight, 0.0f};
    engine::GameObject& rail =
        addMarker(deck, side < 0 ? "RailLeft" : "RailRight", {.position = at});
    rail.addComponent<engine::BoxCollider>(railSize);
    addModel(rail, "Model", {.size = railSize, .colour = kRail});
  }
}

}  // namespace game::content
