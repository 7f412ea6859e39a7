#pragma once
#include "platform/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// An older coin trigger still placed in the scenes. It notices the player's body
// collider and pays nothing: the coins that pay are CoinCollector.
class CoinCollect : public engine::Behaviour {
 public:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
