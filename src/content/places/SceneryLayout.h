#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "content/places/PlaceMarkers.h"
#include "content/places/Places.h"
#include "content/places/Rivers.h"
#include "content/places/Roads.h"
#include "platform/core/game_object.h"

namespace game::content {

// One thing standing on the land: where (on the ground), which way it faces, its size
// and the radius it keeps others out of. A footbridge carries its deck.
struct SceneryItem {
  SceneryKind kind = SceneryKind::Tree;
  glm::vec3 position{0.0f};
  float heading = 0.0f;  // degrees about the up axis
  glm::vec3 size{1.0f};
  float radius = 1.0f;
  Bridge deck;  // footbridges only
};

// The place's scenery scattered by a generator seeded with the environment and the
// group, so every load lays the same scene: clear of roads, markers (a wide berth from
// those a driver must reach), rivers, mud and each other. A group whose area has no
// room left gets fewer.
std::vector<SceneryItem> layScenery(const Place& place, const std::vector<Marker>& markers,
                                    const std::vector<RoadLine>& roads,
                                    const std::vector<RiverCourse>& rivers,
                                    const std::function<float(glm::vec2)>& surface);

// Each item as a static collider with a simple model, carved out of the navigation mesh.
void buildScenery(engine::GameObject& parent, const std::vector<SceneryItem>& items,
                  const PlaceColours& colours);

}  // namespace game::content
