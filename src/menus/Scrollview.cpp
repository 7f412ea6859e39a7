/*
 * Updates both arrows every frame from the scroll position: at 0.5 both show, at 0.02 only the
 * right one.
 */
#include "menus/Scrollview.h"

#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"

namespace game {

void Scrollview::update() {
  const float p = scrollRect->horizontalNormalizedPosition();
  leftArrowOverLay->gameObject().setActive(p > kLeftEdge);
  rightArrowOverLay->gameObject().setActive(p < kRightEdge);
}

}  // namespace game
