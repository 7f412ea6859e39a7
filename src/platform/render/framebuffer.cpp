/*
 * Reads the frame buffer back into a picture for saving, turning OpenGL's bottom-up rows the right
 * way round.
 */
#include "platform/render/framebuffer.h"

#include <algorithm>

#include "platform/render/gl.h"

namespace engine {

RgbaPicture readFramebuffer(glm::ivec2 pixels) {
  RgbaPicture picture{pixels.x, pixels.y, {}};
  // A size of zero or less gives a picture without pixels and makes no GL call.
  if (pixels.x <= 0 || pixels.y <= 0) return picture;
  const std::size_t row = static_cast<std::size_t>(pixels.x) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(pixels.y));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  picture.pixels.resize(bottomUp.size());
  for (int y = 0; y < pixels.y; ++y) {
    // With 3 rows, output row 0 is copied from row 2, row 1 from row 1 and row 2 from row 0.
    const auto from = bottomUp.begin() + static_cast<std::ptrdiff_t>(row * (pixels.y - 1 - y));
    std::copy(from, from + static_cast<std::ptrdiff_t>(row),
              picture.pixels.begin() + static_cast<std::ptrdiff_t>(row * y));
  }
  // Alpha is every fourth byte from index 3; whatever blending left there would otherwise show as
  // transparency in the picture.
  for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
  return picture;
}

}  // namespace engine
