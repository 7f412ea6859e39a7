#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/Missions.h"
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

// A mission's markers on the map with the room each needs: what scenery keeps clear of
// and what the geometry check looks at.
struct Marker {
  std::string field;          // "missions[0].checkpoints[2]"
  glm::vec3 position{0.0f};   // as the data gives it: y above the ground
  glm::vec2 footprint{0.0f};  // width and length on the ground
  float heading = 0.0f;
};
std::vector<Marker> missionMarkers(const Mission& mission);

// The place's scenery scattered by a generator seeded with the environment and the
// group, so every load lays the same scene: clear of roads, markers, rivers, mud and
// each other. A group whose area has no room left gets fewer.
std::vector<SceneryItem> layScenery(const Place& place, const std::vector<const Mission*>& missions,
                                    const std::vector<RoadLine>& roads,
                                    const std::vector<RiverCourse>& rivers,
                                    const std::function<float(glm::vec2)>& surface);

// Each item as a static collider with a simple model, carved out of the navigation mesh.
void buildScenery(engine::GameObject& parent, const std::vector<SceneryItem>& items,
                  const PlaceColours& colours);

}  // namespace game::content
