#pragma once
#include "content/WorldSets.h"
#include "content/environment/SetContext.h"

namespace game::content {

// The bird flocks by the road (BirdFlock<i>), the birds gliding overhead (GlidingBirds<i>)
// and the deer that run off (Deer<i>) under parent. The flocks take their take-off rule
// from the vehicle spawner, which wakes in the same scene build.
void buildAnimals(engine::GameObject& parent, const WorldSets& sets, const SetContext& context);

}  // namespace game::content
