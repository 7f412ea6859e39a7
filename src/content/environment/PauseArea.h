#pragma once
#include "content/environment/HudArea.h"

namespace game::content {

// The pause panel at Canvas/Hud/Pause with its resume, retry and exit buttons, hidden
// until the HUD's pause button opens it. Returns the panel for the spawner.
engine::Ref<engine::GameObject> buildPause(const Hud& hud);

// The revive offer at Canvas/Hud/Revive with its watch-video and decline buttons, hidden
// until a lost mission with a video to watch opens it. Sets the HUD's reviveMenu.
void buildRevive(const Hud& hud);

// The loading overlay at Canvas/Hud/Loading, over everything else. Sets the HUD's loading.
void buildLoading(const Hud& hud);

}  // namespace game::content
