#pragma once
#include "content/Missions.h"
#include "content/environment/GroundArea.h"

namespace game {
class Level;
}

namespace game::content {

// The mission's opponents under its level object (Opponents): race car Opponent<n> on
// the ground at its start, driving Route<n> with its brake zones, each listed in the
// level's smartCarList so the lap line counts them.
void buildOpponents(Level& level, const Mission& mission, const Ground& ground);

}  // namespace game::content
