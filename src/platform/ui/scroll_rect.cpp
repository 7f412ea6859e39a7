#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
void setClamped(float& field, float position) {
  if (!std::isnan(position)) field = std::clamp(position, 0.0f, 1.0f);
}
}  // namespace

void ScrollRect::setHorizontalNormalizedPosition(float position) {
  setClamped(horizontalPosition_, position);
}

void ScrollRect::setVerticalNormalizedPosition(float position) {
  setClamped(verticalPosition_, position);
}

}  // namespace engine
