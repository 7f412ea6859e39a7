#pragma once
#include "content/menu/MainMenuArea.h"

namespace game::content {

// Canvas/Popups/Loading: the bar (Bar, starting partly filled so it moves), the vehicle
// picture Car, the percentage Percent and the game's own ad panel OwnAd.
void buildLoading(const Menu& menu);

}  // namespace game::content
