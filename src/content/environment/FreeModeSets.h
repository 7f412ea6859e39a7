#pragma once
#include "content/FreeDriving.h"
#include "content/environment/SetContext.h"
#include "platform/core/scene.h"

namespace game {
class LevelsManager;
}

namespace game::content {

// The free-driving area under the controller (Levels/FreeMode, hidden until free driving
// starts) and its start points (FreeModeSpawnPoints). From the data, when there is any:
// the free-mode checkpoints (CheckPoints/CheckPoint<i>), the coins (Coins), the world
// blocks (Blocks/<name>) and the switches on the road that show and hide them
// (BlockSwitches/<name>).
void buildFreeMode(engine::Scene& scene, LevelsManager& manager, const FreeDriving* free,
                   const SetContext& context);

}  // namespace game::content
