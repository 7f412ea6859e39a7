#pragma once
#include "content/WorldSets.h"
#include "content/environment/SetContext.h"

namespace game::content {

// The switch points where the player changes vehicle (SwitchCar<i>, with a copy of the
// catalogue vehicle waiting) and the balls held on slopes (Balls<i>) under parent.
void buildSwitches(engine::GameObject& parent, const WorldSets& sets, const SetContext& context);

}  // namespace game::content
