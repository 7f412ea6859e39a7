#pragma once
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Mudwhisker";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
};

// The desktop window with its OpenGL 3.3 core context, vsync on where the driver allows.
// Throws std::runtime_error with SDL's reason when there is no display or no such context.
class Window {
 public:
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }
  glm::ivec2 size() const;          // in window coordinates, as mouse events report
  glm::ivec2 drawableSize() const;  // in pixels
  bool fullscreen() const;
  void setFullscreen(bool fullscreen);
  void swap();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
