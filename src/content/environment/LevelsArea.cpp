/*
 * Builds every mission passed in under one manager, files each level by its number and pools the
 * fences of them all, then adds the free-driving area.
 */
#include "content/environment/LevelsArea.h"

#include <algorithm>

#include "content/builders/Markers.h"
#include "content/environment/FreeModeSets.h"
#include "content/environment/LevelArea.h"
#include "mission/Level.h"
#include "mission/LevelsManager.h"

namespace game::content {

engine::Ref<LevelsManager> buildLevels(engine::Scene& scene,
                                       const std::vector<const Mission*>& missions,
                                       const FreeDriving* free, const SetContext& context) {
  engine::GameObject& object = addRoot(scene, "Levels");
  auto& manager = object.addComponent<LevelsManager>();
  for (const Mission* mission : missions) {
    LevelRefs refs = buildLevel(object, *mission, context);
    // Missions may come in any order, as the list grows but never shrinks: level 7 makes 7
    // entries, then level 3 fills index 2 and the size stays 7. Level numbers must start at 1.
    const auto index = static_cast<std::size_t>(mission->level - 1);
    manager.Levels.resize(std::max(manager.Levels.size(), index + 1));
    manager.Levels[index] = refs.level;
    manager.Colliders.insert(manager.Colliders.end(), refs.blockers.begin(), refs.blockers.end());
  }
  buildFreeMode(scene, manager, free, context);
  return &manager;
}

}  // namespace game::content
