#pragma once
#include "content/Catalogue.h"
#include "content/menu/MainMenuArea.h"

namespace game::content {

// Canvas/EnvironmentSelection: one button per environment of the catalogue (Env1 to Env3),
// each with its lock badge Lock and its price Price, Back, and the unlock pop-up's price
// and Confirm. The level list is its own area under the same menu.
void buildEnvironmentSelection(const Menu& menu, const Catalogue& catalogue);

}  // namespace game::content
