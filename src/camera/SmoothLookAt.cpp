#include "camera/SmoothLookAt.h"

namespace game {

void SmoothLookAt::start() {
  // A ramp camera gets its target only when the vehicle reaches the ramp.
  if (target) faceTarget();
}

void SmoothLookAt::lateUpdate() {
  if (!target) return;
  if (smooth && faced_) {
    float t = engine::Time::deltaTime() * damping;
    transform().setRotation(engine::slerp(transform().rotation(), facingTarget(), t));
  } else {
    faceTarget();
  }
}

void SmoothLookAt::faceTarget() {
  transform().setRotation(facingTarget());
  faced_ = true;
}

glm::quat SmoothLookAt::facingTarget() const {
  return engine::lookRotation(target->position() - transform().position());
}

}  // namespace game
