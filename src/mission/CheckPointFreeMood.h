#pragma once
#include "platform/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// A free-driving checkpoint: it only moves the revive point, and comes back 5 s after
// it was passed.
class CheckPointFreeMood : public engine::Behaviour {
 public:
  bool isPickPoint = false;
  engine::Ref<engine::GameObject> target;
  bool isResetPoint = false;
  engine::Ref<engine::GameObject> pickMesh;

  void onTriggerEnter(engine::Collider& other) override;

  void reactivate();
};

}  // namespace game
