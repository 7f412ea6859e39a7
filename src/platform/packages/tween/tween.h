#pragma once
#include "platform/core/game_object.h"
#include "platform/packages/tween/ease.h"
#include "platform/packages/tween/scale_tween.h"
#include "platform/packages/tween/tween_axes.h"
#include "platform/packages/tween/tween_clock.h"

namespace engine {

// Starting tweens on objects. A new scale tween replaces one already running on the
// object and keeps that one's end scale, so a pop-in restarted halfway still ends at
// full size.
struct Tween {
  // Jumps the given axes of the local scale to `from` now and animates back to the
  // scale the object is meant to have.
  static ScaleTween& scaleFrom(GameObject& target, TweenAxes from, float seconds,
                               Ease ease = Ease::EaseOutExpo, float delay = 0.0f,
                               TweenClock clock = TweenClock::Scaled);
  static ScaleTween& scaleTo(GameObject& target, TweenAxes to, float seconds,
                             Ease ease = Ease::EaseOutExpo, float delay = 0.0f,
                             TweenClock clock = TweenClock::Scaled);
  // Cancels the object's running scale tween, leaving the scale where it is.
  static void stopScale(GameObject& target);
};

}  // namespace engine
