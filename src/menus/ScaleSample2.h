#pragma once
#include "platform/core/engine.h"

namespace game {

// Kept on some pop-ups of the scenes; it does nothing.
class ScaleSample2 : public engine::Behaviour {};

}  // namespace game
