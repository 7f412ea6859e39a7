/*
 * Scatters a place's scenery and then builds it as game objects. The layout step draws random
 * spots group by group, gives each candidate a bounding circle and keeps it only if that circle is
 * clear of everything else. Accepted items go into one list that the clearance test also reads, so
 * later items avoid earlier ones, across groups too. Building does no checks of its own: it turns
 * the finished list into colliders, navigation sources and models.
 */
#include "content/places/SceneryLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "content/builders/Markers.h"
#include "content/world/Models.h"
#include "platform/navigation/nav_mesh_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"

namespace game::content {
namespace {

constexpr float kRoadClearance = 3.0f;    // beyond the road's edge
constexpr float kMarkerClearance = 8.0f;  // beyond the footprint of a marker a driver reaches
constexpr float kSetClearance = 3.0f;     // beyond the footprint of a world set's part or room
constexpr float kGap = 1.0f;              // between two things
// A shared budget, not a limit for each item: 10 trees get 120 attempts between them, and a
// crowded rectangle may end up with fewer than asked for.
constexpr int kTriesPerItem = 12;
constexpr glm::vec4 kBark{0.4f, 0.28f, 0.18f, 1.0f};
constexpr glm::vec4 kStone{0.5f, 0.48f, 0.45f, 1.0f};
constexpr glm::vec4 kWood{0.55f, 0.4f, 0.25f, 1.0f};
constexpr glm::vec4 kWall{0.78f, 0.74f, 0.66f, 1.0f};
constexpr glm::vec4 kRoof{0.55f, 0.2f, 0.15f, 1.0f};

// A small generator of our own, so the layout never depends on the engine's shared one.
class Scatter {
 public:
  explicit Scatter(std::uint64_t seed) : state_(seed) {}
  float unit() {  // 0 to 1
    state_ += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    // Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but stays below
    // 1.
    return static_cast<float>((z ^ (z >> 31)) >> 40) / static_cast<float>(1 << 24);
  }
  float range(float lo, float hi) { return lo + (hi - lo) * unit(); }

 private:
  std::uint64_t state_;
};

// Holds references, so it sees placed grow as items are added; all five must outlive it.
struct Clearance {
  const Place& place;
  const std::vector<RoadLine>& roads;
  const std::vector<RiverCourse>& rivers;
  const std::vector<Marker>& markers;
  const std::vector<SceneryItem>& placed;

  bool clear(glm::vec2 p, float radius, bool crossesWater) const {
    // The whole circle must fit on the map, not just its centre.
    if (std::abs(p.x) + radius > Missions::kMapHalfSize ||
        std::abs(p.y) + radius > Missions::kMapHalfSize) {
      return false;
    }
    for (const RoadLine& road : roads) {
      // A tree of radius 2.2 m must stand at least 9.2 m from the road's middle line.
      if (road.distanceTo(p) < RoadLine::kHalfWidth + kRoadClearance + radius) return false;
    }
    for (const Marker& m : markers) {
      const float beyond = m.kind == MarkerKind::Reached ? kMarkerClearance : kSetClearance;
      // Half the footprint's diagonal covers the marker however it is turned. For a 6 by 8 m
      // marker a driver reaches, a tree needs 5 + 8 + 2.2 = 15.2 m.
      const float room = 0.5f * glm::length(m.footprint) + beyond + radius;
      if (glm::distance(p, glm::vec2(m.position.x, m.position.z)) < room) return false;
    }
    // A footbridge is centred on the water, so this test would refuse every one.
    if (!crossesWater) {
      for (const RiverCourse& river : rivers) {
        if (river.distanceTo(p) < 0.5f * river.width + RiverCourse::kBank + radius) return false;
      }
    }
    for (const MudPatch& mud : place.mud) {
      if (glm::distance(p, mud.at) < mud.radius + radius) return false;
    }
    for (const SceneryItem& item : placed) {
      // Two trees need 2.2 + 2.2 + 1 = 5.4 m between their centres.
      if (glm::distance(p, glm::vec2(item.position.x, item.position.z)) <
          item.radius + radius + kGap) {
        return false;
      }
    }
    return true;
  }
};

// A thing of its kind with its size drawn, standing at p.
SceneryItem shaped(SceneryKind kind, glm::vec2 p, Scatter& scatter) {
  SceneryItem item;
  item.kind = kind;
  item.position = {p.x, 0.0f, p.y};
  // Drawn before the size for every kind. The order of draws is part of the layout: adding or
  // moving one shifts everything laid after it in the group.
  item.heading = scatter.range(0, 360);
  switch (kind) {
    case SceneryKind::Tree: {
      const float height = scatter.range(5.0f, 9.0f);
      item.size = {0.7f, height, 0.7f};
      // Clears the crown, which is 1.8 m in radius, rather than the thin trunk that size
      // describes.
      item.radius = 2.2f;
      break;
    }
    case SceneryKind::Rock: {
      const float across = scatter.range(1.5f, 3.5f);
      item.size = glm::vec3(across);
      item.radius = 0.5f * across + 0.3f;
      break;
    }
    case SceneryKind::Fence: {
      const float length = scatter.range(6.0f, 12.0f);
      item.size = {0.25f, 1.2f, length};
      // Half the length covers the fence at any heading, at the cost of empty room along its
      // sides.
      item.radius = 0.5f * length;
      break;
    }
    case SceneryKind::Building: {
      // Braces evaluate left to right, so the three draws always land in the same order.
      item.size = {scatter.range(6.0f, 10.0f), scatter.range(4.0f, 6.5f),
                   scatter.range(8.0f, 12.0f)};
      item.radius = 0.5f * glm::length(glm::vec2(item.size.x, item.size.z));
      break;
    }
    case SceneryKind::Bridge:
      // Bridges are shaped by footbridge instead, since their size comes from the river.
      break;
  }
  return item;
}

// A footbridge across the river nearest p, square to it, when a river passes the area.
std::optional<SceneryItem> footbridge(glm::vec2 p, const std::vector<RiverCourse>& rivers) {
  for (const RiverCourse& river : rivers) {
    for (std::size_t k = 0; k + 1 < river.points.size(); ++k) {
      const glm::vec2 a = river.points[k];
      const glm::vec2 b = river.points[k + 1];
      const SegmentDistance d = segmentDistance(p, a, b);
      // Takes the first leg in list order that is near enough, within 35 m of p for a 10 m river.
      if (d.distance > 0.5f * river.width + 30.0f) continue;
      const glm::vec2 at = a + d.along * (b - a);
      const glm::vec2 along = glm::normalize(b - a);
      const glm::vec2 across{-along.y, along.x};
      // Reaches 1 m past each bank top: a 10 m river gets a 24 m deck.
      const float half = 0.5f * river.width + RiverCourse::kBank + 1.0f;
      // The carved bank top is 0.8 m above the water, so the deck stands 0.8 m higher than that,
      // and its 0.6 m thickness leaves 1 m above the water.
      const float top = river.surface + 1.6f;
      SceneryItem item{.kind = SceneryKind::Bridge,
                       .position = {at.x, top, at.y},
                       .heading = 0.0f,
                       .size = {3.0f, 0.6f, 2.0f * half},
                       .radius = half,
                       .deck = {.from = {at.x - half * across.x, top, at.y - half * across.y},
                                .to = {at.x + half * across.x, top, at.y + half * across.y},
                                .width = 3.0f}};
      return item;
    }
  }
  return std::nullopt;
}

void layGroup(const SceneryGroup& group, std::uint64_t seed, const Clearance& room,
              const std::vector<RiverCourse>& rivers,
              const std::function<float(glm::vec2)>& surface, std::vector<SceneryItem>& placed) {
  // Each group has its own generator, so the number of draws one group uses doesn't change the
  // random sequence of the next.
  Scatter scatter(seed);
  int laid = 0;
  for (int attempt = 0; attempt < group.count * kTriesPerItem && laid < group.count; ++attempt) {
    const glm::vec2 p{scatter.range(group.from.x, group.to.x),
                      scatter.range(group.from.y, group.to.y)};
    std::optional<SceneryItem> item = group.kind == SceneryKind::Bridge
                                          ? footbridge(p, rivers)
                                          : std::optional(shaped(group.kind, p, scatter));
    if (!item) continue;
    // The item's own position is tested, not p, because a footbridge has moved to the river's
    // middle line.
    const glm::vec2 at{item->position.x, item->position.z};
    if (!room.clear(at, item->radius, group.kind == SceneryKind::Bridge)) continue;
    // Bridges keep the height set from the water; the ground here would put them on the river bed.
    if (group.kind != SceneryKind::Bridge) item->position.y = surface(at);
    placed.push_back(*item);
    ++laid;
  }
}

engine::GameObject& standing(engine::GameObject& parent, const SceneryItem& item, int index) {
  // The index counts through the whole list, not per kind, so names don't repeat within one build.
  const std::string name = std::string(sceneryKindName(item.kind)) + std::to_string(index);
  return addMarker(parent, name, {.position = item.position, .euler = {0, item.heading, 0}});
}

void addTree(engine::GameObject& parent, const SceneryItem& item, int index,
             const PlaceColours& colours) {
  engine::GameObject& tree = standing(parent, item, index);
  const float height = item.size.y;
  // Only this narrow column is solid; the crown has no collider. The box is raised by half its
  // height to stand on the ground.
  tree.addComponent<engine::BoxCollider>(item.size, glm::vec3(0, 0.5f * height, 0));
  tree.addComponent<engine::NavMeshSource>(item.size, glm::vec3(0, 0.5f * height, 0), true);
  // In an 8 m tree the trunk reaches 4.4 m and the crown spans 3.2 to 8 m, so they overlap without
  // a gap.
  addModel(tree, "Trunk",
           {.mesh = "cylinder",
            .size = {0.6f, 0.55f * height, 0.6f},
            .colour = kBark,
            .pose = {.position = {0, 0.275f * height, 0}}});
  addModel(tree, "Crown",
           {.mesh = "sphere",
            .size = {3.6f, 0.6f * height, 3.6f},
            .colour = colours.foliage,
            .pose = {.position = {0, 0.7f * height, 0}}});
}

void addRock(engine::GameObject& parent, const SceneryItem& item, int index) {
  engine::GameObject& rock = standing(parent, item, index);
  const float radius = 0.5f * item.size.x;
  // Half sunk into the ground.
  const glm::vec3 centre{0, 0.3f * radius, 0};
  rock.addComponent<engine::SphereCollider>(radius, centre);
  // The cube encloses the whole sphere, so paths keep slightly wider of the rock than its collider
  // needs.
  rock.addComponent<engine::NavMeshSource>(glm::vec3(2 * radius), centre, true);
  addModel(rock, "Model",
           {.mesh = "sphere", .size = item.size, .colour = kStone, .pose = {.position = centre}});
}

void addBox(engine::GameObject& parent, const SceneryItem& item, int index, glm::vec4 colour) {
  engine::GameObject& box = standing(parent, item, index);
  // A metre into the ground, so a slope never shows a gap beneath it.
  const glm::vec3 size{item.size.x, item.size.y + 1.0f, item.size.z};
  // The extra metre goes below ground only: with a height of 4 the box runs from -1 to 4, keeping
  // the top where size puts it.
  const glm::vec3 centre{0, 0.5f * item.size.y - 0.5f, 0};
  box.addComponent<engine::BoxCollider>(size, centre);
  box.addComponent<engine::NavMeshSource>(size, centre, true);
  addModel(box, "Model", {.size = size, .colour = colour, .pose = {.position = centre}});
  if (item.kind == SceneryKind::Building) {
    // Rests on top of the walls and overhangs them by 0.3 m on each side; it is a model only, with
    // no collider.
    addModel(box, "Roof",
             {.size = {item.size.x + 0.6f, 0.8f, item.size.z + 0.6f},
              .colour = kRoof,
              .pose = {.position = {0, item.size.y + 0.4f, 0}}});
  }
}

}  // namespace

std::vector<SceneryItem> layScenery(const Place& place, const std::vector<Marker>& markers,
                                    const std::vector<RoadLine>& roads,
                                    const std::vector<RiverCourse>& rivers,
                                    const std::function<float(glm::vec2)>& surface) {
  std::vector<SceneryItem> placed;
  const Clearance room{place, roads, rivers, markers, placed};
  for (std::size_t g = 0; g < place.scenery.size(); ++g) {
    // The same data gives the same layout on every run: environment 2, group 3 has seed 15841.
    // Reordering the groups in the data changes their seeds and so moves the scenery.
    const std::uint64_t seed = static_cast<std::uint64_t>(place.environment) * 7919u + g;
    layGroup(place.scenery[g], seed, room, rivers, surface, placed);
  }
  return placed;
}

void buildScenery(engine::GameObject& parent, const std::vector<SceneryItem>& items,
                  const PlaceColours& colours) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const SceneryItem& item = items[i];
    const int n = static_cast<int>(i) + 1;
    switch (item.kind) {
      case SceneryKind::Tree:
        addTree(parent, item, n, colours);
        break;
      case SceneryKind::Rock:
        addRock(parent, item, n);
        break;
      case SceneryKind::Fence:
        addBox(parent, item, n, kWood);
        break;
      case SceneryKind::Building:
        addBox(parent, item, n, kWall);
        break;
      case SceneryKind::Bridge:
        // Position and heading are not used here; the deck's two ends give the bridge its whole
        // pose.
        addBridge(parent, "bridge" + std::to_string(n), item.deck);
        break;
    }
  }
}

}  // namespace game::content
