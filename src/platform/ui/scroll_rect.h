#pragma once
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

 private:
  bool horizontal_ = true;
  bool vertical_ = true;
  float horizontalPosition_ = 0.0f;
  float verticalPosition_ = 1.0f;
};

}  // namespace engine
