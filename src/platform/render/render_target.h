#pragma once
#include <glm/vec2.hpp>

#include "platform/render/gl.h"

namespace engine {

// An off-screen picture with its depth, for drawing the scene at fewer pixels than the
// window has and stretching it over the window afterwards.
class RenderTarget {
 public:
  RenderTarget();
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Makes it `pixels` large (keeping it when it already is) and draws into it from now on.
  void bind(glm::ivec2 pixels);
  // Stretches it over `pixels` of the frame buffer `destination` (0: the window's), which
  // is drawn into from then on.
  void presentTo(glm::ivec2 pixels, GLuint destination = 0) const;

 private:
  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  GLuint depth_ = 0;
  glm::ivec2 pixels_{0, 0};
};

}  // namespace engine
