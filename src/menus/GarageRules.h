#pragma once
// What both garages share: the ring, buying the selected vehicle, closing a confirmed pop-up.
#include "menus/GarageSelection.h"
#include "menus/MainMenuManager.h"
#include "platform/core/component.h"
#include "state/PlayerDataSerializeable.h"

namespace game {

// Pays the selected vehicle's price in coins and unlocks it, only when it is locked and
// the coins cover the price; false when nothing was paid. The caller saves.
bool buySelectedCar(PlayerDataSerializeable& record, const engine::Component& where);

// The vehicle after `car` (direction +1) or before it (-1) in the ring 1 ... last.
int ringStep(int car, int direction, int last);

// Closes `popup` when it is the one open: a confirm button has done its part whether or
// not it paid.
void closeConfirmedPopup(const engine::Ref<MainMenuManager>& menu, SubMenuNames popup);

}  // namespace game
