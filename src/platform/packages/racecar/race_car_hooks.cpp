/*
 * Reaches the hooks through the engine, which holds them as a system.
 */
#include "platform/packages/racecar/race_car_hooks.h"

#include "platform/core/engine.h"

namespace engine::racecar {

RaceCarHooks& RaceCarHooks::current() { return Engine::require().system<RaceCarHooks>(); }

}  // namespace engine::racecar
