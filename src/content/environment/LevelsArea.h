#pragma once
#include <vector>

#include "content/Missions.h"
#include "content/environment/SetContext.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace game {
class LevelsManager;
}

namespace game::content {

// The scene's controller at Levels with every mission of the environment under it
// (Levels/Level<n>, entry n - 1 of its list; the other careers' numbers stay empty), the
// free-driving area (Levels/FreeMode, from `free` when the data has one) and its start
// points (FreeModeSpawnPoints). The fences of the dog walks are in its Colliders.
engine::Ref<LevelsManager> buildLevels(engine::Scene& scene,
                                       const std::vector<const Mission*>& missions,
                                       const FreeDriving* free, const SetContext& context);

}  // namespace game::content
