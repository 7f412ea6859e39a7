#pragma once
// A whole career as a player plays it, from the main menu: the mode and the level list,
// the garage (the next vehicle bought when the coins allow, else the driven one upgraded
// with cash), an environment unlocked when the next level needs it and the coins allow,
// then the level, driven by the autopilot; the results read and the way back to the menus
// tapped. Full-screen ads are watched and rewarded videos taken when the game offers one:
// a revive after a loss, a locked level opened, free coins when the next vehicle is out of
// reach. It says one line a mission and a summary line last.
#include "content/GameContent.h"
#include "platform/core/engine.h"
#include "state/GAME_MODES.h"
#include "state/MConstants.h"

namespace sim {

struct CareerPlan {
  game::GAME_MODES mode = game::GAME_MODES::LEVEL;
  int until = game::MConstants::MAX_LEVELS;  // the last level to play (fewer when the data
                                             // has fewer)
};

// Exit status as the runner's: 0 every mission played was won, 4 one was not, 3 a menu step
// the career needs did not work (the summary says where).
int playCareer(engine::Engine& engine, const game::content::GameContent& content,
               const CareerPlan& plan, double frameSeconds);

}  // namespace sim
