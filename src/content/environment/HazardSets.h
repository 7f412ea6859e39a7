#pragma once
#include "content/Missions.h"
#include "content/WorldSets.h"
#include "content/environment/SetContext.h"

namespace game::content {

// The water (Water<i>), landslides (Landslide<i>) and ramps (Ramp<i>) of a level or a
// free-driving block under parent. The landslides share the HUD's message
// (Canvas/Hud/LandslideMessage), made by the first.
void buildHazards(engine::GameObject& parent, const WorldSets& sets, const SetContext& context);

// A lap mission's finish gate (FinishGate) over the finish line at `line`, whose blast the
// wrong-way crossing sets off.
void buildFinishGate(engine::GameObject& level, const Volume& line, const SetContext& context);

}  // namespace game::content
