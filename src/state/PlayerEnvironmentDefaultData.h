#pragma once
#include "platform/core/engine.h"
#include "state/PlayerEnvironment.h"

namespace game {

// One environment of the default catalogue, as set in the scene: the members of a saved
// environment, on a scene object.
class PlayerEnvironmentDefaultData : public engine::Behaviour, public PlayerEnvironment {};

}  // namespace game
