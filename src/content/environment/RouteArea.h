#pragma once
#include <string>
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

// A trigger volume standing on the ground at its pose, under parent.
engine::GameObject& addGroundVolume(engine::GameObject& parent, std::string name,
                                    const Volume& volume, const Ground& ground);

// Where a lap course's finish line (and its gate) stands: just before the lap line, so an
// armed lap passes it first and the line then counts it.
Volume finishLineOf(const LapCourse& laps);

}  // namespace game::content
