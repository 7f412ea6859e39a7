#pragma once
#include "content/environment/HudArea.h"

namespace game {
class GameOverMenuManager;
}

namespace game::content {

// The results screen at Canvas/Hud/Results, hidden until the HUD opens it: the advert
// notice (ViewAd) and the results panel (Panel) with the win and fail panels, the
// rewards, the retry, next-level and menu buttons, the skip offer with its confirmation
// and the rating prompt. Sets the HUD's gameOverMenu.
engine::Ref<GameOverMenuManager> buildResults(const Hud& hud);

}  // namespace game::content
