#pragma once
#include <glm/vec2.hpp>

#include "platform/ui/widget.h"

namespace engine {

// A scroll view. Positions are normalized: horizontally 0 is the left end and 1 the
// right end; vertically 0 is the bottom and 1 the top. Both are clamped to [0, 1].
class ScrollRect : public Widget {
 public:
  using Widget::Widget;

  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool scrolls) { horizontal_ = scrolls; }
  bool vertical() const { return vertical_; }
  void setVertical(bool scrolls) { vertical_ = scrolls; }

  float horizontalNormalizedPosition() const { return horizontalPosition_; }
  void setHorizontalNormalizedPosition(float position);  // NaN is ignored
  float verticalNormalizedPosition() const { return verticalPosition_; }
  void setVerticalNormalizedPosition(float position);

  // The content is every active widget below this object. As built it shows the left end
  // and the top; the range is how far it reaches past the view's right and bottom edges,
  // along the axes that scroll.
  glm::vec2 scrollRange() const;
  // Where the content is drawn and tapped, relative to its built rectangles: moved left by
  // the horizontal position times the range, up by (1 - vertical position) times it.
  glm::vec2 contentShift() const;

 private:
  bool horizontal_ = true;
  bool vertical_ = true;
  float horizontalPosition_ = 0.0f;
  float verticalPosition_ = 1.0f;
};

}  // namespace engine
