#pragma once
#include <memory>
#include <vector>

#include "content/DataError.h"
#include "content/Missions.h"
#include "content/places/PlaceLayout.h"
#include "platform/core/engine.h"

namespace engine {
class NavMesh;
}

namespace game::content {

// What is wrong with where a mission's markers (start, dog start, checkpoints, pick
// points, finish, lap lines and every revive point) sit in its environment: buried in
// the ground on a slope, in a river, inside scenery, or off the navigation mesh. One
// DataError per fault, naming data/missions.json and the field
// ("missions[4].checkpoints[2]").
std::vector<DataError> geometryFaults(const Mission& mission, const PlaceLayout& layout,
                                      engine::NavMesh& navigation);

// Throws the first of geometryFaults.
void checkGeometry(const Mission& mission, const PlaceLayout& layout, engine::NavMesh& navigation);

// On the ground of an environment scene: once the scene has woken (every navigation
// source in), builds the navigation mesh (from its cache when it has one) and checks
// the mission being played, refusing each fault through the load policy: a warning,
// and the level is played as it stands.
class GeometryGuard : public engine::Behaviour {
 public:
  std::shared_ptr<const PlaceLayout> layout;
  const Mission* mission = nullptr;  // none in free driving

  void start() override;
};

}  // namespace game::content
