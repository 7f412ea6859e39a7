/*
 * Builds the geometry for partly filled pictures and splits label text into measured lines. A fill
 * is either a rectangle cut short or, for a partial radial one, a fan of triangles around the
 * middle; both take texture coordinates from the position inside the full rectangle, so the
 * picture is cropped rather than squeezed.
 */
#include "platform/render/ui_draw.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/ui/image.h"

namespace engine::ui {
namespace {

constexpr float kTurn = 6.28318531f;
constexpr int kRadialSteps = 64;

glm::vec2 uvAt(const SpriteTile& tile, glm::vec2 a, glm::vec2 b, glm::vec2 p) {
  const glm::vec2 t = (p - a) / glm::max(b - a, glm::vec2(1e-6f));
  return tile.uvMin + (tile.uvMax - tile.uvMin) * t;
}

// Where a ray from the middle at that angle (0 up, growing clockwise) leaves the rectangle.
glm::vec2 edgePoint(glm::vec2 centre, glm::vec2 half, float angle) {
  const glm::vec2 dir(std::sin(angle), -std::cos(angle));
  // A ray along one axis never meets the sides parallel to it, so that distance becomes FLT_MAX
  // and the other wins.
  const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : FLT_MAX;
  const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : FLT_MAX;
  return centre + dir * std::min(tx, ty);
}

void drawRadial(ImDrawList& list, ImTextureID texture, const SpriteTile& tile, glm::vec2 a,
                glm::vec2 b, ImU32 colour, float amount) {
  const glm::vec2 centre = (a + b) * 0.5f, half = (b - a) * 0.5f;
  const float end = amount * kTurn;
  std::vector<float> angles;
  for (int i = 0; i <= kRadialSteps; ++i) {
    const float angle = static_cast<float>(i) * kTurn / kRadialSteps;
    // Steps past the end collapse onto it: at amount 0.25, steps 16 to 64 all give a quarter turn,
    // and unique later keeps one.
    angles.push_back(std::min(angle, end));
  }
  // The corners, so the swept part keeps the rectangle's straight edges.
  const float corner = std::atan2(half.x, half.y);
  // Measured from straight up to the top right corner, then mirrored: a 200 by 100 rectangle has
  // its first at atan2(100, 50), about 63 degrees.
  for (float c : {corner, kTurn / 2 - corner, kTurn / 2 + corner, kTurn - corner}) {
    if (c < end) angles.push_back(c);
  }
  std::sort(angles.begin(), angles.end());
  angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
  if (angles.size() < 2) return;
  const int points = static_cast<int>(angles.size());
  list.PushTextureID(texture);
  // The reserved counts must match the writes below: n rim points plus the centre make n + 1
  // vertices and n - 1 triangles.
  list.PrimReserve((points - 1) * 3, points + 1);
  // Read after PrimReserve, which may restart the index count, and before PrimWriteVtx, which
  // advances it.
  const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
  list.PrimWriteVtx(im(centre), im(uvAt(tile, a, b, centre)), colour);
  for (float angle : angles) {
    const glm::vec2 p = edgePoint(centre, half, angle);
    list.PrimWriteVtx(im(p), im(uvAt(tile, a, b, p)), colour);
  }
  for (int i = 0; i + 1 < points; ++i) {
    list.PrimWriteIdx(base);
    list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
    list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2 + i));
  }
  list.PopTextureID();
}

const char* nextChar(const char* s, const char* end) {
  // Skips UTF-8 continuation bytes too, so a character of several bytes is not split; s must be
  // before end.
  ++s;
  while (s < end && (static_cast<unsigned char>(*s) & 0xC0) == 0x80) ++s;
  return s;
}

}  // namespace

void drawFilled(ImDrawList& list, ImTextureID texture, const SpriteTile& tile, glm::vec2 a,
                glm::vec2 b, glm::vec4 colour, FillMethod method, float amount) {
  if (amount <= 0.0f || b.x <= a.x || b.y <= a.y) return;
  const ImU32 tint = rgba(colour * tile.tint);
  if (method == FillMethod::Radial360 && amount < 1.0f) {
    drawRadial(list, texture, tile, a, b, tint, amount);
    return;
  }
  glm::vec2 from = a, to = b;
  if (method == FillMethod::Horizontal) to.x = a.x + (b.x - a.x) * amount;
  if (method == FillMethod::Vertical) from.y = b.y - (b.y - a.y) * amount;
  list.AddImage(texture, im(from), im(to), im(uvAt(tile, a, b, from)), im(uvAt(tile, a, b, to)),
                tint);
}

// The lines point into text's own buffer, so text must outlive them unchanged.
std::vector<TextLine> wrapLines(ImFont& font, float pixelSize, const std::string& text,
                                float wrapWidth) {
  std::vector<TextLine> lines;
  const float scale = pixelSize / font.FontSize;
  const char* s = text.data();
  const char* end = s + text.size();
  while (s < end) {
    const char* lineEnd = std::find(s, end, '\n');
    if (lineEnd == s) {  // an empty line keeps its height
      lines.push_back({s, s, 0.0f});
      ++s;
      continue;
    }
    const char* eol = font.CalcWordWrapPositionA(scale, s, lineEnd, wrapWidth);
    // Taking at least one character also guarantees that the loop moves on.
    if (eol <= s) eol = nextChar(s, lineEnd);  // a word wider than the label still shows
    const char* last = eol;
    while (last > s && last[-1] == ' ') --last;
    const float width = font.CalcTextSizeA(pixelSize, FLT_MAX, 0.0f, s, last).x;
    lines.push_back({s, last, width});
    s = eol;
    while (s < lineEnd && *s == ' ') ++s;  // the blanks a wrap broke at
    // Steps over the break that ended this line, so "a\n" gives one line and "a\n\nb" gives three.
    if (s == lineEnd && lineEnd < end) ++s;
  }
  return lines;
}

}  // namespace engine::ui
