#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "platform/core/behaviour.h"
#include "platform/packages/tween/ease.h"
#include "platform/packages/tween/tween_axes.h"
#include "platform/packages/tween/tween_clock.h"

namespace engine {

// Animates its object's local scale from one value to another, then removes itself.
// Made through Tween::scaleFrom / scaleTo.
class ScaleTween final : public Behaviour {
 public:
  ScaleTween(glm::vec3 from, glm::vec3 to, float seconds, Ease ease, float delay, TweenClock clock);

  glm::vec3 from() const { return from_; }
  glm::vec3 to() const { return to_; }
  bool finished() const { return finished_; }
  // Runs once the end scale is set.
  std::function<void()> onComplete;

  // Ends the tween where it stands, without its completion.
  void cancel();
  void update() override;

 private:
  void finish();

  glm::vec3 from_;
  glm::vec3 to_;
  float seconds_;
  Ease ease_;
  float delay_;
  TweenClock clock_;
  float elapsed_ = 0;
  bool finished_ = false;
};

}  // namespace engine
