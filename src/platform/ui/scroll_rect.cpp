/*
 * Works out how far a scroll view's content can move and where the current position puts it.
 * Nothing is cached: contentShift asks scrollRange, which walks the objects below the view on each
 * call.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "platform/core/game_object.h"

namespace engine {
namespace {
void setClamped(float& field, float position) {
  // std::clamp would hand a NaN straight back, so it is filtered out first.
  if (!std::isnan(position)) field = std::clamp(position, 0.0f, 1.0f);
}

// The far corner of every active widget below object.
void reach(const GameObject& object, glm::vec2& farCorner) {
  const Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    const GameObject& child = transform.child(i).gameObject();
    // Skipping the child here leaves out its whole subtree as well.
    if (!child.activeSelf()) continue;
    for (const Widget* widget : child.getComponents<Widget>()) {
      const Rect& r = widget->rect();
      farCorner = glm::max(farCorner, glm::vec2(r.x + r.width, r.y + r.height));
    }
    reach(child, farCorner);
  }
}
}  // namespace

void ScrollRect::setHorizontalNormalizedPosition(float position) {
  setClamped(horizontalPosition_, position);
}

void ScrollRect::setVerticalNormalizedPosition(float position) {
  setClamped(verticalPosition_, position);
}

glm::vec2 ScrollRect::scrollRange() const {
  const Rect& view = rect();
  const glm::vec2 viewCorner(view.x + view.width, view.y + view.height);
  // Starting from the view's own corner keeps the range from going negative when the content is
  // smaller than the view.
  glm::vec2 farCorner = viewCorner;
  reach(gameObject(), farCorner);
  const glm::vec2 range = farCorner - viewCorner;
  return {horizontal_ ? range.x : 0.0f, vertical_ ? range.y : 0.0f};
}

glm::vec2 ScrollRect::contentShift() const {
  const glm::vec2 range = scrollRange();
  // With a vertical range of 150, position 1 shifts by 0, 0.25 by -112.5 and 0 by -150.
  return {-horizontalPosition_ * range.x, -(1.0f - verticalPosition_) * range.y};
}

}  // namespace engine
