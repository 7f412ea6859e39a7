#pragma once
#include "platform/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

class RampController;

// At the foot of a ramp: the player's vehicle driving in hands the view to the ramp
// camera.
class RampTrigger : public engine::Behaviour {
 public:
  engine::Ref<RampController> ramp;

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
