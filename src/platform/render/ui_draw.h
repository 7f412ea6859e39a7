#pragma once
// Drawing helpers the UI renderer's files share: colours and points in ImGui's types, a
// picture drawn in part by a fill amount, text broken into lines.
#include <imgui.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/sprite_atlas.h"

namespace engine {
enum class FillMethod;
}

namespace engine::ui {

inline ImU32 rgba(glm::vec4 c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}
inline ImVec2 im(glm::vec2 v) { return {v.x, v.y}; }

// The tile's picture over a to b, tinted by colour and by the tile's own tint, with only
// the part the fill amount keeps (a horizontal fill from the left, a vertical one from the
// bottom, a radial one clockwise from twelve o'clock).
void drawFilled(ImDrawList& list, ImTextureID texture, const SpriteTile& tile, glm::vec2 a,
                glm::vec2 b, glm::vec4 colour, FillMethod method, float amount);

struct TextLine {
  const char* begin;
  const char* end;
  float width;
};
// The lines of text at that size, wrapped at wrapWidth and at its line breaks.
std::vector<TextLine> wrapLines(ImFont& font, float pixelSize, const std::string& text,
                                float wrapWidth);

}  // namespace engine::ui
