#pragma once
// The desktop game's frame loop: SDL events into the engine's Input and the widgets' hit
// test, the driving controls worked by the keys or by the runner's autopilot, the engine
// stepped by real time, then the scene and the widgets drawn through the engine's render
// hook, screenshots read back from the finished frame or drawn once more at a multiple of
// the window's size.
#include <SDL_scancode.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "../sim/autopilot.h"
#include "../sim/controls.h"
#include "../sim/menu_narrator.h"
#include "../sim/narrator.h"
#include "content/Missions.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/device/key.h"
#include "platform/device/screenshots.h"
#include "platform/render/audio_device.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/ui_layer.h"
#include "platform/render/window.h"

union SDL_Event;

namespace engine {
class Widget;
}

namespace desktop {

class DesktopGame {
 public:
  DesktopGame(engine::Engine& engine, const engine::WindowOptions& window,
              const std::filesystem::path& fontFile, const game::content::Missions& missions);
  ~DesktopGame();
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  // Handles the window's events, steps the engine by the real time since the last frame
  // (or by `fixedSeconds` when it is above 0) and shows the frame. False once the window
  // was closed or the game asked to quit.
  bool frame(double fixedSeconds = 0.0);
  // The real seconds the last frame stepped the engine by.
  double lastStep() const { return lastStep_; }

  // The runner's driver takes the player's vehicle, or hands the controls back to the keys.
  void setAutopilot(bool on);
  // A left click at a point of the reference canvas, made by the mouse as a player makes
  // it: pressed and released in the next frame's events.
  void click(glm::vec2 canvasPoint);
  // A key pressed or let go on the keyboard: handled in the next frame's events.
  void pressKey(engine::Key key, bool down);
  // Closes the window as its close button does: the next frame ends the game.
  void close();

 private:
  void handle(const SDL_Event& event);
  void key(const SDL_Event& event, bool down);
  std::optional<engine::Key> gameKey(SDL_Scancode scancode, bool down);
  void pointerDown(glm::vec2 windowPoint);
  void pointerMove(glm::vec2 windowPoint);
  void pointerUp(glm::vec2 windowPoint);
  void wheel(float notches);
  double measureStep(double fixedSeconds);
  void workControls();
  void narrate();
  void render();
  void drawFrame(glm::ivec2 pixels);
  // The pending shots at more than the window's size (`superSized`) or at its size.
  void writeScreenshots(glm::ivec2 window, bool superSized);
  glm::vec2 toCanvas(glm::vec2 windowPoint) const;
  glm::vec2 toTouch(glm::vec2 windowPoint) const;

  engine::Engine& engine_;
  engine::Window window_;
  engine::SceneRenderer scene_;
  engine::UiLayer ui_;         // widgets, ads, gamepads, tilt, help
  engine::AudioDevice sound_;  // opened at start-up; silent without a sound card
  sim::Autopilot autopilot_;
  sim::Narrator narrator_;
  sim::MenuNarrator menuNarrator_;
  sim::Controls keysPressed_;  // what the keys last held on the driving buttons
  std::vector<engine::Screenshots::Request> pendingShots_;
  engine::Ref<engine::Widget> pressed_;  // where the held mouse button went down
  bool mouseHeld_ = false;
  engine::Key sHeldAs_ = engine::Key::DownArrow;  // what the S key went down as
  bool leftCtrl_ = false, rightCtrl_ = false;
  bool help_ = false;
  bool closed_ = false;
  bool autopilotOn_ = false;
  unsigned long long lastCounter_ = 0;
  double lastStep_ = 0.0;
};

}  // namespace desktop
