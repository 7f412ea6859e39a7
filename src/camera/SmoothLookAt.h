#pragma once
#include "platform/core/engine.h"

namespace game {

// Keeps its camera turned towards a target, gradually or at once. Without a target it
// waits; the first target it gets it faces at once, as it would have at start.
class SmoothLookAt : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  float damping = 6.0f;  // turn rate factor
  bool smooth = true;

  void start() override;
  void lateUpdate() override;

 private:
  glm::quat facingTarget() const;
  void faceTarget();

  bool faced_ = false;  // it has faced a target once
};

}  // namespace game
