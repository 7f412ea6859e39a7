#pragma once
#include "platform/core/component.h"
#include "state/PlayerDataSerializeable.h"

namespace game {

// The selected vehicle as the garages show it. The garage keeps the selection among the
// record's vehicles: one that a save file brings from outside the list is refused with a
// warning and becomes vehicle 1.
PlayerCar& garageCar(PlayerDataSerializeable& record, const engine::Component& where);

}  // namespace game
