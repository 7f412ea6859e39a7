#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "content/Missions.h"
#include "content/places/PlaceMarkers.h"
#include "content/places/Places.h"
#include "content/places/Rivers.h"
#include "content/places/Roads.h"
#include "content/places/SceneryLayout.h"
#include "content/places/Terrain.h"

namespace game::content {

// Where everything of one environment lies, worked out from its place and its missions
// before anything is built: the same data always gives the same layout.
struct PlaceLayout {
  const Place* place = nullptr;
  std::vector<RiverCourse> rivers;
  std::vector<RoadLine> roads;
  std::vector<Bridge> bridges;  // the road bridges; footbridges are scenery
  Terrain terrain;
  std::vector<SceneryItem> scenery;

  // The height of what a vehicle stands on at (x, z): a bridge's deck, else the ground.
  float surfaceAt(glm::vec2 p) const;
  // The bridge deck (road bridge or footbridge) over p, if any.
  const Bridge* bridgeAt(glm::vec2 p) const;
};

// The land of place with the missions played there and its free-driving area, if any:
// a road along every mission's route and round the free-driving checkpoints, the ground
// levelled under them, and the scenery clear of all of them and of every world set.
PlaceLayout layOut(const Place& place, const std::vector<const Mission*>& missions,
                   const FreeDriving* free = nullptr);

}  // namespace game::content
