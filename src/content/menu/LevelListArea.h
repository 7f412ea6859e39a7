#pragma once
#include "content/menu/MainMenuArea.h"

namespace game::content {

// Canvas/EnvironmentSelection/Levels: the level list with one button per level
// (Level1 to Level30), each with its Button, highlight Current (pressable too, as the snow
// career shows it in place of the button), Number, Stars, Lock and the video badge
// FreeLocked that asks for the unlocking video; and Garage, to the vehicle menu.
void buildLevelList(const Menu& menu);

}  // namespace game::content
