#pragma once
#include "platform/core/engine.h"

namespace game {

// A scenery vehicle that drives straight at its target once told to move, and stops
// 2 units short of it.
class CarMoveScript : public engine::Behaviour {
 public:
  bool moveNext = false;
  engine::Ref<engine::Transform> target;
  float speed = 0.0f;  // units per second

  void start() override;
  void update() override;

  // For the scene's animation to call: hands the vehicle over from its animator.
  void moveForward();
};

}  // namespace game
