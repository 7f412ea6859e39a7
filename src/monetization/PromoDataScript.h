#pragma once
#include "platform/core/engine.h"
#include "state/PromoDataSerializeableScript.h"

namespace game {

// One default promotion entry, as set in the scene: the members of a saved entry, on a
// scene object.
class PromoDataScript : public engine::Behaviour, public PromoDataSerializeableScript {};

}  // namespace game
