#pragma once
#include "platform/core/game_object.h"

namespace game::content {

// What the player sees of a vehicle and from inside it: the shell, the brake lights, and
// the hood view with its look-around camera that first person shows in place of the shell.
// Built into every drivable vehicle, under its root (which carries the CarController).
void addCabin(engine::GameObject& vehicle);

}  // namespace game::content
