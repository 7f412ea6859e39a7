#pragma once
#include <string>

#include "content/environment/HudArea.h"

namespace game {
class ReadyToGO;
}

namespace game::content {

// The start of a mission on the HUD: the count-in texts over their black overlay
// (Canvas/Hud/ReadyToGo) and the briefing panel with its start button
// (Canvas/Hud/MissionInfo/Start). briefing is the text the panel shows.
engine::Ref<ReadyToGO> buildStart(const Hud& hud, std::string briefing);

}  // namespace game::content
