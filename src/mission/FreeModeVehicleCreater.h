#pragma once
#include "platform/core/engine.h"

namespace game {

// A marker of the free-driving scene; it has no behaviour of its own.
class FreeModeVehicleCreater : public engine::Behaviour {};

}  // namespace game
