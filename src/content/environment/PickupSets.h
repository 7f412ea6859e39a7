#pragma once
#include "content/WorldSets.h"
#include "content/environment/SetContext.h"

namespace game::content {

// The coins (Coins/Coin<i>) and health kits (HealthKits/HealthKit<i>) of a level or a
// free-driving block, standing on the ground under parent.
void buildPickups(engine::GameObject& parent, const WorldSets& sets, const SetContext& context);

}  // namespace game::content
