/*
 * Routes window events between a shown ad, the gamepads and the scroll views, and tells the caller
 * which of them the game must not see. An ad comes first and takes the mouse; otherwise presses
 * and moves feed a drag and still reach the game, while the wheel is kept back over a scroll view.
 * Pointer positions pass through the letterbox into canvas units before use. The per-frame update
 * runs the ad's clock and the tilt steering apart from events.
 */
#include "platform/render/ui_layer.h"

#include <SDL.h>

#include "platform/core/game_object.h"
#include "platform/device/key.h"
#include "platform/render/key_map.h"
#include "platform/render/letterbox.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/widget.h"

namespace engine {
namespace {

// Starts from the topmost widget, so one lying over a scroll view but outside its hierarchy hides
// that view from the wheel and drags.
ScrollRect* scrollViewAt(glm::vec2 canvasPoint) {
  Widget* top = widgetAt(canvasPoint);
  return top ? top->gameObject().getComponentInParent<ScrollRect>() : nullptr;
}

bool isMouse(Uint32 type) {
  return type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEMOTION ||
         type == SDL_MOUSEWHEEL;
}

bool isBack(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERBUTTONDOWN)
    return event.cbutton.button == SDL_CONTROLLER_BUTTON_B;
  // Key repeats don't count, so an Escape held down from before the ad appeared doesn't close it.
  return event.type == SDL_KEYDOWN && !event.key.repeat &&
         keyForScancode(event.key.keysym.scancode) == Key::Escape;
}

}  // namespace

UiLayer::UiLayer(const std::filesystem::path& fontFile, UiRenderer::Output output)
    : renderer_(fontFile, output) {}

bool UiLayer::handle(const SDL_Event& event, glm::ivec2 windowSize) {
  // Must come before the gamepads get the event, so the B that closes an ad isn't passed on to
  // them as well.
  if (ads_.visible() && isBack(event)) {  // as a phone's back key ends a shown ad
    ads_.close();
    return true;
  }
  gamepads_.handle(event);
  const Letterbox box = Letterbox::fit(glm::vec2(windowSize));
  if (ads_.visible() && isMouse(event.type)) {
    if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
      ads_.tap(box.toCanvas({event.button.x, event.button.y}));
    return true;
  }
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        pointerDown(box.toCanvas({event.button.x, event.button.y}));
      return false;
    case SDL_MOUSEMOTION:
      lastPointer_ = box.toCanvas({event.motion.x, event.motion.y});
      if (event.motion.state & SDL_BUTTON_LMASK) pointerMove(lastPointer_);
      return false;
    case SDL_MOUSEBUTTONUP:
      // dragScrolled_ stays as it is until the next press, because scrolledThisPress() is still
      // asked about the release.
      if (event.button.button == SDL_BUTTON_LEFT) dragged_ = nullptr;
      return false;
    case SDL_MOUSEWHEEL:
      return scrollByWheel(box.toCanvas({event.wheel.mouseX, event.wheel.mouseY}),
                           event.wheel.preciseY);
    default:
      return false;
  }
}

void UiLayer::pointerDown(glm::vec2 canvasPoint) {
  // Null when no scroll view lies under the press; the moves that follow are then ignored.
  dragged_ = scrollViewAt(canvasPoint);
  dragFrom_ = lastPointer_ = canvasPoint;
  dragScrolled_ = false;
}

void UiLayer::pointerMove(glm::vec2 canvasPoint) {
  if (!dragged_) return;
  // Until the view has scrolled, the distance counts from the press point: 8 units away is still a
  // tap, 12 starts the scroll.
  if (!dragScrolled_ && glm::length(canvasPoint - dragFrom_) < kDragThreshold) return;
  scrollByDrag(*dragged_, canvasPoint - (dragScrolled_ ? lastPointer_ : dragFrom_));
  dragScrolled_ = true;
  lastPointer_ = canvasPoint;
}

void UiLayer::update(float realSeconds, glm::ivec2 windowSize) {
  ads_.update(realSeconds);
  int x = 0, y = 0;
  // Polled rather than taken from motion events, so the tilt has a position even in frames when
  // the mouse is still or an ad swallows its events.
  SDL_GetMouseState(&x, &y);
  tilt_.update(Letterbox::fit(glm::vec2(windowSize)).toCanvas(glm::vec2(x, y)).x);
}

void UiLayer::draw(glm::ivec2 pixels, float seconds, const PointerState& pointer, bool help) {
  renderer_.draw(pixels, seconds, pointer, {.ads = &ads_, .help = help});
}

bool UiLayer::scrollByWheel(glm::vec2 canvasPoint, float notches) {
  ScrollRect* view = scrollViewAt(canvasPoint);
  // Over a view the result is true even if its content fits and nothing moves, so the game doesn't
  // get that wheel turn.
  if (!view) return false;
  const glm::vec2 range = view->scrollRange();
  // A wheel turns the list down (towards the bottom, position 0) or, in a view that only
  // scrolls sideways, towards its right end.
  if (range.y > 0) {
    // Dividing by the range turns canvas units into a share of it: one notch up with a range of
    // 600 adds 60 / 600 = 0.1.
    view->setVerticalNormalizedPosition(view->verticalNormalizedPosition() +
                                        notches * kWheelStep / range.y);
  } else if (range.x > 0) {
    view->setHorizontalNormalizedPosition(view->horizontalNormalizedPosition() -
                                          notches * kWheelStep / range.x);
  }
  return true;
}

void UiLayer::scrollByDrag(ScrollRect& view, glm::vec2 canvasDelta) {
  // The content follows the pointer.
  const glm::vec2 range = view.scrollRange();
  // An axis without range is skipped, which also avoids dividing by zero; unlike the wheel, a drag
  // can move both axes. Moving 30 units right over a range of 300 lowers the position by 0.1.
  if (range.x > 0)
    view.setHorizontalNormalizedPosition(view.horizontalNormalizedPosition() -
                                         canvasDelta.x / range.x);
  if (range.y > 0)
    view.setVerticalNormalizedPosition(view.verticalNormalizedPosition() + canvasDelta.y / range.y);
}

}  // namespace engine
