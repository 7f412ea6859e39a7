#pragma once
#include "platform/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// Goes away once the player's vehicle has driven through it.
class carsactivator : public engine::Behaviour {
 public:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
