#pragma once
// Screenshots sharper than the screen: the frame drawn once more, as the player sees it,
// into an off-screen picture a whole number of times the window's pixels and read back.
#include <functional>

#include <glm/vec2.hpp>

#include "platform/render/png_file.h"

namespace engine {

// Draws a whole frame (scene and UI) into the frame buffer bound, `pixels` large.
using DrawFrame = std::function<void(glm::ivec2 pixels)>;

// The longest side the driver gives an off-screen picture: the least of its renderbuffer,
// texture and viewport limits.
int largestPictureSide();
// The largest factor from 1 to `wanted` at which `window` times it still fits `largestSide`
// pixels a side; 1 at the least, as the window's own size always fits.
int fittingSuperSize(glm::ivec2 window, int wanted, int largestSide);

// The frame `draw` makes at `superSize` times the `window` pixels, read back. A factor the
// driver can't hold falls back to the largest that it can, with one warning line. The
// frame buffer bound before and the viewport are as they were afterwards, so the window's
// own frame is never touched.
RgbaPicture captureFrame(glm::ivec2 window, int superSize, const DrawFrame& draw);

}  // namespace engine
