#pragma once
#include "content/Missions.h"
#include "content/environment/SetContext.h"

namespace game {
class Level;
}

namespace game::content {

// A crane mission's crane under its level: the marker it is placed at (CranePosition, the
// level's Craneposition), the crane of the mission's type (Crane) with a display copy of
// every vehicle, its skip button on the HUD (Canvas/Hud/SkipCrane<n>, shown while it
// works) and the handover that starts play when it is done (CraneHandover).
void buildCrane(Level& level, const Mission& mission, const SetContext& context);

}  // namespace game::content
