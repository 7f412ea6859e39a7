#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "content/places/Places.h"
#include "content/places/Rivers.h"
#include "content/places/RoadLevel.h"
#include "content/places/Terrain.h"
#include "platform/core/game_object.h"
#include "platform/physics/triangle_mesh.h"

namespace game::content {

// A road's middle line at the road's height, a point every few metres, its corners
// rounded, at the place's RoadLevel.
struct RoadLine {
  static constexpr float kHalfWidth = 4.0f;  // a car is about 2 m wide
  std::vector<glm::vec3> points;

  // The road's point and height arc metres from its start.
  glm::vec3 pointAt(float arc) const;
  float distanceTo(glm::vec2 p) const;
};

// One road per stretch of the routes (each the points a driver makes for in order, from
// where it starts), each stretch laid once however many routes or laps drive it.
std::vector<RoadLine> roadLines(const std::vector<std::vector<glm::vec3>>& routes,
                                const RoadLevel& level);

// A level round spot for a mission's marker (a checkpoint, a start, a revive point), at
// road level, so the marker's whole footprint stands on the ground.
struct Pad {
  glm::vec2 at{0.0f};
  float radius = 5.0f;
};

// Levels the ground under every road and pad and blends it back into the land beside it.
void flattenUnderRoads(Terrain& terrain, const std::vector<RoadLine>& roads,
                       const std::vector<Pad>& pads, const RoadLevel& level);

// A bridge wherever a road crosses a river, at the road's height.
std::vector<Bridge> roadBridges(const std::vector<RoadLine>& roads,
                                const std::vector<RiverCourse>& rivers);

// The road's surface as triangles a few centimetres above surface (the ground and
// bridges), facing up.
engine::TriangleMesh roadRibbon(const RoadLine& road,
                                const std::function<float(glm::vec2)>& surface);

}  // namespace game::content
