#include "desktop_game.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "../sim/controls.h"
#include "platform/core/debug.h"
#include "platform/device/application.h"
#include "platform/device/input.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/render/framebuffer.h"
#include "platform/render/key_map.h"
#include "platform/render/letterbox.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace desktop {
namespace {

using engine::Key;

constexpr int kMouseFinger = 0;
// A frame that took longer than this (a drag of the window, a debugger) counts as this.
constexpr double kLongestFrame = 0.25;
constexpr float kWheelStep = 0.1f;

bool drivingKey(Key key) {
  switch (key) {
    case Key::UpArrow:
    case Key::DownArrow:
    case Key::LeftArrow:
    case Key::RightArrow:
    case Key::W:
    case Key::A:
    case Key::S:
    case Key::D:
    case Key::Space:
      return true;
    default:
      return false;
  }
}

template <class T>
T* under(engine::Widget* widget) {
  return widget ? widget->gameObject().getComponentInParent<T>() : nullptr;
}

std::vector<std::string> helpLines() {
  std::vector<std::string> lines{"Mudwhisker: keys"};
  for (const engine::KeyBinding& binding : engine::keyBindings())
    lines.push_back(binding.keys + "   " + binding.action);
  return lines;
}

}  // namespace

DesktopGame::DesktopGame(engine::Engine& engine, const engine::WindowOptions& window,
                         const std::filesystem::path& fontFile)
    : engine_(engine), window_(window), scene_(), ui_(fontFile) {
  engine_.setRenderHook([this] { render(); });
  engine::Screenshots::setCaptureHook(
      [this](const engine::Screenshots::Request& request) { pendingShots_.push_back(request); });
  lastCounter_ = SDL_GetPerformanceCounter();
}

DesktopGame::~DesktopGame() {
  engine_.setRenderHook({});
  engine::Screenshots::setCaptureHook({});
}

bool DesktopGame::frame(double fixedSeconds) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  if (closed_) return false;
  const unsigned long long now = SDL_GetPerformanceCounter();
  const double real =
      static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  lastStep_ = fixedSeconds > 0 ? fixedSeconds : std::min(real, kLongestFrame);
  engine_.step(lastStep_);
  // The keys' held state is the engine's as of this frame, so the on-screen driving
  // controls follow the keyboard from here.
  if (drivingKeysChanged_) sim::press(sim::fromKeys());
  drivingKeysChanged_ = false;
  window_.swap();
  return !closed_ && !engine::Application::isQuitRequested();
}

void DesktopGame::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      key(event, event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) pointerDown({event.button.x, event.button.y});
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) pointerUp({event.button.x, event.button.y});
      break;
    case SDL_MOUSEMOTION:
      pointerMove({event.motion.x, event.motion.y});
      break;
    case SDL_MOUSEWHEEL:
      wheel(event.wheel.preciseY);
      break;
    default:
      break;
  }
}

void DesktopGame::key(const SDL_Event& event, bool down) {
  if (event.key.repeat) return;
  const std::optional<Key> key = engine::keyForScancode(event.key.keysym.scancode);
  if (!key) return;
  engine::Input::setKey(*key, down);
  if (drivingKey(*key)) drivingKeysChanged_ = true;
  if (!down) return;
  if (*key == Key::F1) help_ = !help_;
  if (*key == Key::F11) window_.setFullscreen(!window_.fullscreen());
  if (*key == Key::F12) {
    engine::Screenshots::capture("mudwhisker-" + std::to_string(++shotNumber_) + ".png");
  }
}

glm::vec2 DesktopGame::toCanvas(glm::vec2 windowPoint) const {
  return engine::Letterbox::fit(glm::vec2(window_.size())).toCanvas(windowPoint);
}

// Touches are in pixels from the bottom-left corner, as a phone reports them.
glm::vec2 DesktopGame::toTouch(glm::vec2 windowPoint) const {
  const glm::vec2 scale =
      glm::vec2(window_.drawableSize()) / glm::max(glm::vec2(window_.size()), 1.0f);
  return {windowPoint.x * scale.x,
          static_cast<float>(window_.drawableSize().y) - windowPoint.y * scale.y};
}

void DesktopGame::pointerDown(glm::vec2 windowPoint) {
  mouseHeld_ = true;
  engine::Input::beginTouch(kMouseFinger, toTouch(windowPoint));
  engine::Widget* top = engine::widgetAt(toCanvas(windowPoint));
  pressed_ = top;
  if (auto* button = under<engine::vehicle::DrivingButton>(top)) button->press();
  pointerMove(windowPoint);
}

void DesktopGame::pointerMove(glm::vec2 windowPoint) {
  if (!mouseHeld_) return;
  engine::Input::moveTouch(kMouseFinger, toTouch(windowPoint));
  if (auto* slider = under<engine::Slider>(pressed_.get()); slider && slider->interactable()) {
    const engine::Rect& r = slider->rect();
    if (r.width > 0) slider->setNormalizedValue((toCanvas(windowPoint).x - r.x) / r.width);
  }
}

// A tap is a press and a release on the same button, as on a touch screen.
void DesktopGame::pointerUp(glm::vec2 windowPoint) {
  if (!mouseHeld_) return;
  mouseHeld_ = false;
  engine::Input::endTouch(kMouseFinger);
  engine::Widget* down = pressed_.get();
  pressed_ = nullptr;
  if (auto* driving = under<engine::vehicle::DrivingButton>(down)) driving->release();
  const glm::vec2 point = toCanvas(windowPoint);
  engine::Button* button = engine::buttonAt(point);
  if (button && under<engine::Button>(down) == button) {
    button->click();
    return;
  }
  auto* toggle = under<engine::Toggle>(engine::widgetAt(point));
  if (toggle && toggle == under<engine::Toggle>(down) && toggle->interactable()) toggle->click();
}

void DesktopGame::wheel(float notches) {
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  auto* scroll = under<engine::ScrollRect>(engine::widgetAt(toCanvas(glm::vec2(x, y))));
  if (!scroll) return;
  if (scroll->vertical()) {
    scroll->setVerticalNormalizedPosition(scroll->verticalNormalizedPosition() +
                                          notches * kWheelStep);
  } else if (scroll->horizontal()) {
    scroll->setHorizontalNormalizedPosition(scroll->horizontalNormalizedPosition() -
                                            notches * kWheelStep);
  }
}

void DesktopGame::render() {
  const glm::ivec2 pixels = window_.drawableSize();
  scene_.draw(pixels);
  engine::PointerState pointer{.pressed = mouseHeld_ ? pressed_.get() : nullptr};
  static const std::vector<std::string> kNoLines;
  static const std::vector<std::string> kHelp = helpLines();
  ui_.draw(pixels, static_cast<float>(lastStep_), pointer, help_ ? kHelp : kNoLines);
  writeScreenshots();
}

void DesktopGame::writeScreenshots() {
  if (pendingShots_.empty()) return;
  const engine::RgbaPicture picture = engine::readFramebuffer(window_.drawableSize());
  for (const engine::Screenshots::Request& shot : pendingShots_) {
    if (engine::writePng(shot.path, picture))
      engine::Debug::log("Screenshot " + shot.path.string());
  }
  pendingShots_.clear();
}

}  // namespace desktop
