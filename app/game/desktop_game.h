#pragma once
// The desktop game's frame loop: SDL events into the engine's Input and the widgets' hit
// test, the engine stepped by real time, then the scene and the widgets drawn through
// the engine's render hook, screenshots read back from the finished frame.
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/device/screenshots.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/ui_renderer.h"
#include "platform/render/window.h"

union SDL_Event;

namespace engine {
class Widget;
}

namespace desktop {

class DesktopGame {
 public:
  DesktopGame(engine::Engine& engine, const engine::WindowOptions& window,
              const std::filesystem::path& fontFile);
  ~DesktopGame();
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  // Handles the window's events, steps the engine by the real time since the last frame
  // (or by `fixedSeconds` when it is above 0) and shows the frame. False once the window
  // was closed or the game asked to quit.
  bool frame(double fixedSeconds = 0.0);
  // The real seconds the last frame stepped the engine by.
  double lastStep() const { return lastStep_; }

 private:
  void handle(const SDL_Event& event);
  void key(const SDL_Event& event, bool down);
  void pointerDown(glm::vec2 windowPoint);
  void pointerMove(glm::vec2 windowPoint);
  void pointerUp(glm::vec2 windowPoint);
  void wheel(float notches);
  void render();
  void writeScreenshots();
  glm::vec2 toCanvas(glm::vec2 windowPoint) const;
  glm::vec2 toTouch(glm::vec2 windowPoint) const;

  engine::Engine& engine_;
  engine::Window window_;
  engine::SceneRenderer scene_;
  engine::UiRenderer ui_;
  std::vector<engine::Screenshots::Request> pendingShots_;
  engine::Ref<engine::Widget> pressed_;  // where the held mouse button went down
  bool mouseHeld_ = false;
  bool help_ = false;
  bool closed_ = false;
  bool drivingKeysChanged_ = false;
  unsigned long long lastCounter_ = 0;
  double lastStep_ = 0.0;
  int shotNumber_ = 0;
};

}  // namespace desktop
