#pragma once
#include "platform/core/engine.h"
#include "state/PlayerCar.h"

namespace game {

// One vehicle of the default catalogue, as set in the scene: the members of a saved
// vehicle, on a scene object.
class DataContainerCar : public engine::Behaviour, public PlayerCar {};

}  // namespace game
