#pragma once
#include "platform/core/engine.h"

namespace engine {
class CapsuleCollider;
class Collider;
}  // namespace engine

namespace game {

// A health kit: the player's vehicle takes it for healthToIncrease health; it is back 8 s
// later.
class HealthKit : public engine::Behaviour {
 public:
  float healthToIncrease = 30.0f;
  engine::Ref<engine::GameObject> Inner;  // the visible kit
  engine::Ref<engine::CapsuleCollider> capCollider;

  void onTriggerEnter(engine::Collider& other) override;

  void Reactive();
};

}  // namespace game
