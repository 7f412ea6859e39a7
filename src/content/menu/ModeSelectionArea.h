#pragma once
#include "content/menu/MainMenuArea.h"

namespace game::content {

// Canvas/ModeSelection: the buttons Free, Career and Snow (modes 1 to 3), the lock over
// Free until the main career passes level 3 (Free/Lock, its Info button opening the panel
// EndlessInfo), the testers' hidden Test button and Back.
void buildModeSelection(const Menu& menu);

}  // namespace game::content
