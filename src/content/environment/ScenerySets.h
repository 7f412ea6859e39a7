#pragma once
#include "content/WorldSets.h"
#include "content/environment/SetContext.h"

namespace game::content {

// The scenery vehicles that drive off to their targets (SceneryCar<i>) and the workers
// walking their rounds (Worker<i>) under parent, their ways following the ground.
void buildScenery(engine::GameObject& parent, const WorldSets& sets, const SetContext& context);

}  // namespace game::content
