#pragma once
// Starting a mission the way the menus would: the mode and level chosen, the career's
// selection and the environment stored and saved, then the environment scene loaded.
#include <optional>

#include "content/Missions.h"
#include "platform/core/engine.h"
#include "state/GAME_MODES.h"

namespace sim {

struct MissionChoice {
  game::GAME_MODES mode = game::GAME_MODES::LEVEL;
  std::optional<int> level;  // the career's current selection when not given
};

// Loads the chosen mission's scene; returns the mission (null in FREE mode). A level the
// save has not unlocked yet is opened up to it first, so its win unlocks the next one;
// the run says so.
const game::content::Mission* startMission(engine::Engine& engine, const MissionChoice& choice,
                                           const game::content::Missions& missions);

}  // namespace sim
