/*
 * Draws one frame into an off-screen target larger than the window and reads the pixels back.
 * `captureFrame` asks the driver for its limits, picks a whole factor that fits, and lowers it
 * while the target can't be created. The caller's frame buffers and viewport are saved first and
 * restored by a destructor. It talks to OpenGL throughout, so a context must be current.
 */
#include "platform/render/screen_capture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/debug.h"
#include "platform/render/framebuffer.h"
#include "platform/render/gl.h"
#include "platform/render/render_target.h"

namespace engine {

namespace {

// Puts back the frame buffers and viewport the capture found, however it ends.
class KeptBindings {
 public:
  KeptBindings() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
  }
  ~KeptBindings() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_));
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  }
  KeptBindings(const KeptBindings&) = delete;
  KeptBindings& operator=(const KeptBindings&) = delete;

 private:
  GLint draw_ = 0;
  GLint read_ = 0;
  GLint viewport_[4] = {0, 0, 0, 0};
};

std::string sizeText(glm::ivec2 pixels) {
  return std::to_string(pixels.x) + " x " + std::to_string(pixels.y);
}

}  // namespace

// The viewport limit is a pair, width and height, and the smaller counts because the window may be
// longer either way.
int largestPictureSide() {
  GLint renderbuffer = 0, texture = 0;
  GLint viewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  return std::min({renderbuffer, texture, viewport[0], viewport[1]});
}

// With a limit of 8192, a 1920 x 1080 window and 8 wanted, 8192 / 1920 gives 4. The 1 among the
// sides keeps an empty window from dividing by zero.
int fittingSuperSize(glm::ivec2 window, int wanted, int largestSide) {
  const int longest = std::max({window.x, window.y, 1});
  return std::clamp(largestSide / longest, 1, std::max(wanted, 1));
}

RgbaPicture captureFrame(glm::ivec2 window, int superSize, const DrawFrame& draw) {
  // Declared before `target`, so it is destroyed after it: the old bindings come back last, also
  // when `draw` or the read throws.
  const KeptBindings kept;
  const int wanted = std::max(superSize, 1);
  int factor = fittingSuperSize(window, wanted, largestPictureSide());
  RenderTarget target;
  // A size within the limits may still be more than the driver has memory for.
  for (;; --factor) {
    try {
      target.bind(window * factor);
      break;
    } catch (const std::runtime_error&) {
      // At the window's own size there is nothing smaller to try, so the error goes to the caller.
      if (factor == 1) throw;
    }
  }
  if (factor < wanted) {
    Debug::logWarning("Screenshot at " + std::to_string(factor) + " times the window (" +
                      sizeText(window * factor) + "): the driver can't draw " +
                      std::to_string(wanted) + " times " + sizeText(window));
  }
  const glm::ivec2 pixels = window * factor;
  glViewport(0, 0, pixels.x, pixels.y);
  draw(pixels);
  target.bind(pixels);  // the drawing may have bound others on its way
  return readFramebuffer(pixels);
}

}  // namespace engine
