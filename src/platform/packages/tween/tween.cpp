/*
 * Starts and stops scale animations on an object. Both starters ask restingScale for the scale the
 * object is headed for, which also cancels a running tween, then add a new ScaleTween between two
 * full scales.
 */
#include "platform/packages/tween/tween.h"

namespace engine {
namespace {
// The scale the object is headed for: a running tween's end, else its own scale.
glm::vec3 restingScale(GameObject& target) {
  if (auto* running = target.getComponent<ScaleTween>()) {
    glm::vec3 end = running->to();
    running->cancel();
    return end;
  }
  return target.transform().localScale();
}
}  // namespace

ScaleTween& Tween::scaleFrom(GameObject& target, TweenAxes from, float seconds, Ease ease,
                             float delay, TweenClock clock) {
  glm::vec3 to = restingScale(target);
  // With a resting scale of (1, 1, 1) and only x given, as 0, the tween runs from (0, 1, 1) to (1,
  // 1, 1).
  glm::vec3 start = from.over(to);
  target.transform().setLocalScale(start);
  return target.addComponent<ScaleTween>(start, to, seconds, ease, delay, clock);
}

ScaleTween& Tween::scaleTo(GameObject& target, TweenAxes to, float seconds, Ease ease, float delay,
                           TweenClock clock) {
  glm::vec3 end = to.over(restingScale(target));
  // The start is the scale as it stands, even halfway through a cancelled tween, so a change of
  // target causes no jump.
  glm::vec3 start = target.transform().localScale();
  return target.addComponent<ScaleTween>(start, end, seconds, ease, delay, clock);
}

void Tween::stopScale(GameObject& target) {
  if (auto* running = target.getComponent<ScaleTween>()) running->cancel();
}

}  // namespace engine
