/*
 * Waits out the delay, scales the object along the ease curve, then sets the exact end scale and
 * destroys itself.
 */
#include "platform/packages/tween/scale_tween.h"

#include "platform/core/engine.h"

namespace engine {

ScaleTween::ScaleTween(glm::vec3 from, glm::vec3 to, float seconds, Ease ease, float delay,
                       TweenClock clock)
    : from_(from), to_(to), seconds_(seconds), ease_(ease), delay_(delay), clock_(clock) {}

void ScaleTween::cancel() {
  if (finished_) return;
  finished_ = true;
  destroy(*this);
}

void ScaleTween::update() {
  if (finished_) return;
  elapsed_ += clock_ == TweenClock::Scaled ? Time::deltaTime() : Time::unscaledDeltaTime();
  float run = elapsed_ - delay_;
  if (run < 0) return;
  // A run of zero seconds jumps to the end, which also avoids dividing by zero.
  if (seconds_ <= 0 || run >= seconds_) {
    finish();
    return;
  }
  float k = evaluate(ease_, run / seconds_);
  transform().setLocalScale(from_ + (to_ - from_) * k);
}

void ScaleTween::finish() {
  transform().setLocalScale(to_);
  // Set before the callback, so a cancel() from inside it does nothing.
  finished_ = true;
  destroy(*this);
  if (onComplete) onComplete();
}

}  // namespace engine
