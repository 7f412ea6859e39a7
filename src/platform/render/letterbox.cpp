/*
 * Fits the reference canvas into a window and tests whether a window point lies on it or on the
 * bars.
 */
#include "platform/render/letterbox.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace engine {

Letterbox Letterbox::fit(glm::vec2 windowSize) {
  const glm::vec2 canvas{Canvas::kReferenceWidth, Canvas::kReferenceHeight};
  Letterbox box;
  // The smaller ratio lets the whole canvas fit: 1920 x 1200 gives min(1.5, 1.67) = 1.5, with bars
  // of 60 above and below.
  box.scale = std::min(windowSize.x / canvas.x, windowSize.y / canvas.y);
  if (!(box.scale > 0.0f)) box.scale = 1.0f;  // a minimised window has no size
  box.origin = (windowSize - canvas * box.scale) * 0.5f;
  return box;
}

bool Letterbox::insideCanvas(glm::vec2 windowPoint) const {
  const glm::vec2 p = toCanvas(windowPoint);
  return p.x >= 0 && p.y >= 0 && p.x < Canvas::kReferenceWidth && p.y < Canvas::kReferenceHeight;
}

}  // namespace engine
