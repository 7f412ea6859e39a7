#pragma once
#include "platform/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// Hides itself once the player's vehicle has driven through it.
class StartHider : public engine::Behaviour {
 public:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
