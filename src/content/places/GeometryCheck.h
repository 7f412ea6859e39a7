#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/DataError.h"
#include "content/Missions.h"
#include "content/places/PlaceLayout.h"
#include "platform/core/engine.h"

namespace engine {
class NavMesh;
}

namespace game::content {

// What is wrong with where things sit in an environment. A marker a driver must reach
// (a start, a checkpoint, a revive point) is refused when it is buried in the ground on a
// slope, in a river, inside scenery or off the navigation mesh; a world set's part when
// it is buried or inside scenery; the room around a set when scenery stands in it. One
// DataError per fault (per field: a path's markers share theirs), naming the file and
// the field.
std::vector<DataError> markerFaults(const std::string& file, const std::vector<Marker>& markers,
                                    const PlaceLayout& layout, engine::NavMesh& navigation);

// A mission's route and world sets, naming data/missions.json ("missions[4].checkpoints[2]",
// "missions[8].ramps[0].landing").
std::vector<DataError> geometryFaults(const Mission& mission, const PlaceLayout& layout,
                                      engine::NavMesh& navigation);

// The free-driving area that is entry `entry` of data/freemode.json
// ("environments[0].checkpoints[1]").
std::vector<DataError> geometryFaults(const FreeDriving& free, std::size_t entry,
                                      const PlaceLayout& layout, engine::NavMesh& navigation);

// Throws the first of geometryFaults.
void checkGeometry(const Mission& mission, const PlaceLayout& layout, engine::NavMesh& navigation);

// On the ground of an environment scene: once the scene has woken (every navigation
// source in), builds the navigation mesh (from its cache when it has one) and checks
// the mission being played, or in free driving the free-driving area, refusing each
// fault through the load policy: a warning, and the level is played as it stands.
class GeometryGuard : public engine::Behaviour {
 public:
  std::shared_ptr<const PlaceLayout> layout;
  const Mission* mission = nullptr;   // none in free driving
  const FreeDriving* free = nullptr;  // the environment's free-driving area, if any
  std::size_t freeEntry = 0;          // its entry in data/freemode.json

  void start() override;
};

}  // namespace game::content
