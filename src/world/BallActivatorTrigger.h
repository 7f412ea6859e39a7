#pragma once
#include <vector>

#include "platform/core/engine.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

// Lets the balls go (they fall and roll) when a drivable vehicle passes.
class BallActivatorTrigger : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Rigidbody>> ballsContainers;

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
