#pragma once
#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/ui/rect.h"

namespace engine {

// Base of every UI element: a rectangle on the reference canvas (absolute, not relative
// to the parent) and an enabled flag like a behaviour's.
class Widget : public Component {
 public:
  explicit Widget(Rect rect = {}) : rect_(rect) {}

  bool enabled() const { return enabledFlag(); }
  void setEnabled(bool enabled) { setEnabledFlag(enabled); }

  const Rect& rect() const { return rect_; }
  void setRect(Rect rect) { rect_ = rect; }
  bool contains(glm::vec2 point) const { return rect_.contains(point); }

  // Whether a tap on this widget stops here (and reaches the button it belongs to) or
  // passes through to what lies underneath.
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool target) { raycastTarget_ = target; }

 private:
  Rect rect_;
  bool raycastTarget_ = true;
};

}  // namespace engine
