#include "content/environment/LevelsArea.h"

#include <algorithm>
#include <string>

#include "content/builders/Markers.h"
#include "content/environment/LevelArea.h"
#include "mission/Level.h"
#include "mission/LevelsManager.h"

namespace game::content {
namespace {

// Free driving starts near the middle of the map, facing out along the three roads.
const Pose kFreeStarts[] = {{.position = {0, 0, 0}, .euler = {0, 0, 0}},
                            {.position = {30, 0, 10}, .euler = {0, 120, 0}},
                            {.position = {-30, 0, 10}, .euler = {0, 240, 0}}};

void buildFreeMode(engine::Scene& scene, LevelsManager& manager, const Ground& ground) {
  engine::GameObject& area = addChild(manager.gameObject(), "FreeMode");
  area.setActive(false);
  manager.freeModeLevel = &area;
  engine::GameObject& points = addRoot(scene, "FreeModeSpawnPoints");
  int i = 0;
  for (Pose pose : kFreeStarts) {
    pose.position = ground.onGround(pose.position);
    addMarker(points, "Point" + std::to_string(++i), pose);
  }
  manager.freeModeSpawnPoint = &points;
}

}  // namespace

engine::Ref<LevelsManager> buildLevels(engine::Scene& scene,
                                       const std::vector<const Mission*>& missions,
                                       const Ground& ground) {
  engine::GameObject& object = addRoot(scene, "Levels");
  auto& manager = object.addComponent<LevelsManager>();
  for (const Mission* mission : missions) {
    LevelRefs refs = buildLevel(object, *mission, ground);
    const auto index = static_cast<std::size_t>(mission->level - 1);
    manager.Levels.resize(std::max(manager.Levels.size(), index + 1));
    manager.Levels[index] = refs.level;
    manager.Colliders.insert(manager.Colliders.end(), refs.blockers.begin(), refs.blockers.end());
  }
  buildFreeMode(scene, manager, ground);
  return &manager;
}

}  // namespace game::content
