#pragma once
#include "platform/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// Shows the birds when the player's vehicle passes; acts once.
class BirdsActivator : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Birds;

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
