#pragma once
// Everything of the desktop's UI beside the game's own widgets, for the frame loop to
// call in three places: the window's events (the shown ad's taps, the wheel and drags over
// scroll views, gamepads), once a frame after the engine's step (the ad's countdown, tilt
// steering), and the drawing. Gamepads hold keys in engine::Input, read as the keyboard's.
#include <filesystem>

#include <glm/vec2.hpp>

#include "platform/core/ref.h"
#include "platform/render/ad_overlay.h"
#include "platform/render/gamepad.h"
#include "platform/render/tilt_steering.h"
#include "platform/render/ui_renderer.h"

union SDL_Event;

namespace engine {

class ScrollRect;

class UiLayer {
 public:
  static constexpr float kWheelStep = 60.0f;      // canvas units a notch scrolls
  static constexpr float kDragThreshold = 12.0f;  // canvas units before a press scrolls

  explicit UiLayer(const std::filesystem::path& fontFile,
                   UiRenderer::Output output = UiRenderer::Output::Window);

  // True when the event is the UI's alone and the game must not see it: every mouse
  // event while an ad covers the screen, and Escape or a gamepad's B there, which end the
  // ad early; the wheel over a scroll view. windowSize is in
  // the window's units, as SDL's mouse events are.
  bool handle(const SDL_Event& event, glm::ivec2 windowSize);
  // Once a frame, by real time.
  void update(float realSeconds, glm::ivec2 windowSize);
  // The widgets, the banners and a shown ad over them, the help over everything.
  void draw(glm::ivec2 pixels, float seconds, const PointerState& pointer, bool help);
  // Whether the mouse press now held (or just let go) has scrolled a view: its release is
  // then the end of a drag, not a tap.
  bool scrolledThisPress() const { return dragScrolled_; }

  // The wheel and drags, in canvas units; the scroll view under the point, if any.
  static bool scrollByWheel(glm::vec2 canvasPoint, float notches);
  static void scrollByDrag(ScrollRect& view, glm::vec2 canvasDelta);

  AdOverlay& ads() { return ads_; }
  UiRenderer& renderer() { return renderer_; }

 private:
  void pointerDown(glm::vec2 canvasPoint);
  void pointerMove(glm::vec2 canvasPoint);

  UiRenderer renderer_;
  AdOverlay ads_;
  Gamepads gamepads_;
  TiltSteering tilt_;
  Ref<ScrollRect> dragged_;  // the view a held press went down in
  glm::vec2 dragFrom_{0.0f};
  glm::vec2 lastPointer_{0.0f};
  bool dragScrolled_ = false;
};

}  // namespace engine
