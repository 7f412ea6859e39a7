#include "desktop_game.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <string>
#include <tuple>

#include "loaded_libraries.h"
#include "platform/core/debug.h"
#include "platform/device/application.h"
#include "platform/device/input.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/render/framebuffer.h"
#include "platform/render/key_map.h"
#include "platform/render/letterbox.h"
#include "platform/render/screen_capture.h"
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

bool same(const sim::Controls& a, const sim::Controls& b) {
  auto all = [](const sim::Controls& c) {
    return std::tie(c.gas, c.brake, c.left, c.right, c.handbrake, c.nitro, c.gear, c.camera);
  };
  return all(a) == all(b);
}

// F12's pictures are named by the local time, so those of an earlier run are never
// overwritten; a second one in the same second gets a number.
std::string freeShotName() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char name[40];
  std::strftime(name, sizeof name, "mudwhisker-%Y-%m-%d_%H-%M-%S.png", &local);
  return engine::Screenshots::unusedName(name);
}

// The physical key that SDL reports for an engine key.
std::optional<SDL_Scancode> scancodeFor(Key key) {
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    const auto scancode = static_cast<SDL_Scancode>(code);
    if (engine::keyForScancode(scancode) == key) return scancode;
  }
  return std::nullopt;
}

template <class T>
T* under(engine::Widget* widget) {
  return widget ? widget->gameObject().getComponentInParent<T>() : nullptr;
}

}  // namespace

DesktopGame::DesktopGame(engine::Engine& engine, const engine::WindowOptions& window,
                         const std::filesystem::path& fontFile,
                         const game::content::Missions& missions)
    : engine_(engine), window_(window), scene_(), ui_(fontFile), autopilot_(missions) {
  keepLoadedLibraries();  // the GL driver, now that the context has loaded it
  engine_.setRenderHook([this] { render(); });
  engine::Screenshots::setCaptureHook(
      [this](const engine::Screenshots::Request& request) { pendingShots_.push_back(request); });
  lastCounter_ = SDL_GetPerformanceCounter();
}

DesktopGame::~DesktopGame() {
  engine_.setRenderHook({});
  engine::Screenshots::setCaptureHook({});
}

// One frame of the window:
bool DesktopGame::frame(double fixedSeconds) {
  // 1. The window's events: keys into the engine's Input, the mouse onto the widgets.
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  if (closed_) return false;
  // 2. The frame's duration: the real time since the last one, or the fixed time.
  lastStep_ = measureStep(fixedSeconds);
  // 3. The engine's frame; its render hook draws the scene and the widgets (render()).
  engine_.step(lastStep_);
  ui_.update(static_cast<float>(lastStep_), window_.size());  // the ad's countdown, tilt
  sound_.feed();  // what the frame's audio sources play, handed to the mixer
  // 4. The driving controls for the next frame: the autopilot's, or the keys'.
  workControls();
  // 5. What changed in the mission or on the menus, told on the terminal.
  narrate();
  // 6. The drawn frame goes on screen.
  window_.swap();
  return !closed_ && !engine::Application::isQuitRequested();
}

void DesktopGame::setAutopilot(bool on) {
  if (autopilotOn_ && !on) {
    autopilot_.release();
    keysPressed_ = sim::fromKeys();
    sim::press(keysPressed_);
  }
  autopilotOn_ = on;
}

void DesktopGame::click(glm::vec2 canvasPoint) {
  const glm::vec2 at = engine::Letterbox::fit(glm::vec2(window_.size())).toWindow(canvasPoint);
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.button.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(at.x);
    event.button.y = static_cast<Sint32>(at.y);
    SDL_PushEvent(&event);
  }
}

void DesktopGame::pressKey(Key key, bool down) {
  const std::optional<SDL_Scancode> scancode = scancodeFor(key);
  if (!scancode) {  // no key of the keyboard: straight into the engine's Input
    engine::Input::setKey(key, down);
    return;
  }
  SDL_Event event{};
  event.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = *scancode;
  event.key.keysym.sym = SDL_GetKeyFromScancode(*scancode);
  SDL_PushEvent(&event);
}

void DesktopGame::close() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

double DesktopGame::measureStep(double fixedSeconds) {
  const unsigned long long now = SDL_GetPerformanceCounter();
  const double real =
      static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  return fixedSeconds > 0 ? fixedSeconds : std::min(real, kLongestFrame);
}

// The autopilot holds the driving buttons every frame, as the runner's does. The keys do
// only when what they hold changed, so a mouse held on an on-screen button stays pressed.
// The engine's held keys are those of the frame just run, script keys included.
void DesktopGame::workControls() {
  if (autopilotOn_) {
    sim::press(autopilot_.decide(static_cast<float>(lastStep_)));
    return;
  }
  const sim::Controls keys = sim::fromKeys();
  if (same(keys, keysPressed_)) return;
  keysPressed_ = keys;
  sim::press(keys);
}

void DesktopGame::narrate() {
  narrator_.afterFrame();
  menuNarrator_.afterFrame();
}

void DesktopGame::handle(const SDL_Event& event) {
  if (ui_.handle(event, window_.size())) return;  // a shown ad's, or a scroll view's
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
  const std::optional<Key> key = gameKey(event.key.keysym.scancode, down);
  if (!key) return;
  engine::Input::setKey(*key, down);
  if (!down) return;
  if (*key == Key::F1) help_ = !help_;
  if (*key == Key::F11) window_.setFullscreen(!window_.fullscreen());
  if (*key == Key::F12) engine::Screenshots::capture(freeShotName());
}

// S is both the WASD brake and the game's screenshot key: alone it brakes, with Ctrl it
// takes the picture, so a player braking does not fill the data directory with pictures.
std::optional<Key> DesktopGame::gameKey(SDL_Scancode scancode, bool down) {
  const std::optional<Key> key = engine::keyForScancode(scancode);
  // Followed here, event by event: the engine's Input answers for the frame, not the batch.
  if (key == Key::LeftControl) leftCtrl_ = down;
  if (key == Key::RightControl) rightCtrl_ = down;
  if (key != Key::S) return key;
  if (down) sHeldAs_ = leftCtrl_ || rightCtrl_ ? Key::S : Key::DownArrow;
  return sHeldAs_;  // let go as it went down, whatever Ctrl does meanwhile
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
  if (button && under<engine::Button>(down) == button && !ui_.scrolledThisPress()) {
    sound_.cue("click");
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

// Drawn from the engine's frame, after every lateUpdate:
void DesktopGame::render() {
  const glm::ivec2 pixels = window_.drawableSize();
  // 1. The screenshots asked for at more than the window's size, each drawn off-screen at
  //    its own size first, so the window's frame below is drawn just as without them.
  writeScreenshots(pixels, true);
  // 2. The window's frame: the 3D scene, the widgets over it.
  drawFrame(pixels);
  // 3. The screenshots at the window's size, read back from this frame.
  writeScreenshots(pixels, false);
  pendingShots_.clear();
}

// The scene through the camera on top, the widgets over it, the key help over them while
// F1 has it on: into the frame buffer bound, `pixels` large.
void DesktopGame::drawFrame(glm::ivec2 pixels) {
  scene_.draw(pixels);
  engine::PointerState pointer{.pressed = mouseHeld_ ? pressed_.get() : nullptr};
  ui_.draw(pixels, static_cast<float>(lastStep_), pointer, help_);
}

void DesktopGame::writeScreenshots(glm::ivec2 window, bool superSized) {
  for (const engine::Screenshots::Request& shot : pendingShots_) {
    if ((shot.superSize > 1) != superSized) continue;
    try {
      const engine::RgbaPicture picture =
          superSized ? engine::captureFrame(window, shot.superSize,
                                            [this](glm::ivec2 pixels) { drawFrame(pixels); })
                     : engine::readFramebuffer(window);
      if (engine::writePng(shot.path, picture))
        engine::Debug::log("Screenshot " + shot.path.string());
    } catch (const std::exception& e) {
      engine::Debug::logError("Screenshot " + shot.path.string() + " failed: " + e.what());
    }
  }
}

}  // namespace desktop
