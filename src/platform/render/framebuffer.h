#pragma once
#include <glm/vec2.hpp>

#include "platform/render/png_file.h"

namespace engine {

// What the current frame buffer holds, rows from the top, fully opaque.
RgbaPicture readFramebuffer(glm::ivec2 pixels);

}  // namespace engine
