/*
 * Wraps a framebuffer with colour and depth renderbuffers that is bound, drawn into and then
 * blitted elsewhere. The constructor only makes the names; storage comes with the first bind of a
 * new size. Construction, use and destruction all need the OpenGL context current.
 */
#include "platform/render/render_target.h"

#include <stdexcept>

namespace engine {

RenderTarget::RenderTarget() {
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &colour_);
  glGenRenderbuffers(1, &depth_);
}

RenderTarget::~RenderTarget() {
  glDeleteRenderbuffers(1, &depth_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteFramebuffers(1, &framebuffer_);
}

void RenderTarget::bind(glm::ivec2 pixels) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // Storage and attachments stay with the framebuffer, so an unchanged size needs only the bind
  // above.
  if (pixels == pixels_) return;
  pixels_ = pixels;
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, pixels.x, pixels.y);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, pixels.x, pixels.y);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Forgetting the size makes the next bind allocate again instead of returning early with an
    // incomplete framebuffer.
    pixels_ = {0, 0};
    throw std::runtime_error("the driver refuses an off-screen picture of that size");
  }
}

void RenderTarget::presentTo(glm::ivec2 pixels, GLuint destination) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // Linear filtering is allowed because only colour is copied; OpenGL demands GL_NEAREST once
  // depth is included.
  glBlitFramebuffer(0, 0, pixels_.x, pixels_.y, 0, 0, pixels.x, pixels.y, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

}  // namespace engine
