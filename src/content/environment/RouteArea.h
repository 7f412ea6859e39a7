#pragma once
#include "content/Missions.h"
#include "content/environment/GroundArea.h"
#include "platform/core/game_object.h"

namespace game::content {

// A mission's route under its level object (Route): the checkpoint chain Checkpoint1 ...
// with the finish (Finish) and what its passage shows (Celebration), the pick points
// PickPoint1 ..., and for a lap mission the lap line (LapLine), the finish gate just
// before it (FinishLine) and the arming trigger (LapArming). Every point carries its
// revive marker (Revive).
void buildRoute(engine::GameObject& level, const Mission& mission, const Ground& ground);

}  // namespace game::content
