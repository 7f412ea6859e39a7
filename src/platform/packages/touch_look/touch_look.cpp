/*
 * Follows the held finger first and looks for a new one only if none is held, then publishes the
 * result every frame, even when it is zero.
 */
#include "platform/packages/touch_look/touch_look.h"

#include "platform/device/input.h"

namespace engine {

bool TouchLook::inRegion(glm::vec2 p) const {
  return p.x >= regionMin.x && p.y >= regionMin.y && p.x <= regionMax.x && p.y <= regionMax.y;
}

void TouchLook::update() {
  glm::vec2 delta{0.0f};
  bool seen = false;
  for (const Touch& touch : Input::touches()) {
    if (tracking_ && touch.fingerId == fingerId_) {
      seen = true;
      if (touch.phase != TouchPhase::Began) delta = touch.deltaPosition;
      if (touch.phase == TouchPhase::Ended) tracking_ = false;
      break;
    }
  }
  // If the finger drops out of the list without an Ended phase, letting go here frees the slot for
  // another.
  if (tracking_ && !seen) tracking_ = false;
  if (!tracking_) {
    for (const Touch& touch : Input::touches()) {
      if (touch.phase == TouchPhase::Began && inRegion(touch.position)) {
        tracking_ = true;
        fingerId_ = touch.fingerId;
        break;
      }
    }
  }
  // A finger picked up this frame adds no movement until the next.
  publish(delta);
}

void TouchLook::onDisable() {
  tracking_ = false;
  publish(glm::vec2(0.0f));  // an axis holds its value, so leave none turning the view
}

void TouchLook::publish(glm::vec2 delta) {
  Input::setAxis(horizontalAxis, delta.x * sensitivity);
  Input::setAxis(verticalAxis, (invertY ? -delta.y : delta.y) * sensitivity);
}

}  // namespace engine
