#pragma once
#include "content/WorldSets.h"
#include "content/environment/SetContext.h"

namespace game::content {

// The cut-in camera triggers along the road (CutIn<i>) under parent; they share the HUD's
// flash overlay.
void buildCutIns(engine::GameObject& parent, const WorldSets& sets, const SetContext& context);

}  // namespace game::content
