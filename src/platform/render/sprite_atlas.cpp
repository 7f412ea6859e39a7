/*
 * Paints the game's sprites in code into one picture and hands out the texture coordinates of
 * each. A shape is a function giving the signed distance to its edge; a `Painter` combines shapes
 * and colours, and a `Brush` applies it to one tile. The constructor paints the tiles of
 * `entries()` in order and then those of `families()`, and `tile` relies on that same order to
 * find them again. An id is looked up by its exact name first, then by family prefix, and
 * otherwise gets the neutral tile at index 0.
 */
#include "platform/render/sprite_atlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>

#include <glm/geometric.hpp>

#include "platform/core/debug.h"

namespace engine {
namespace {

// Shapes are signed distances in tile units: the tile spans [-1, 1] on both axes, y down.
using Shape = std::function<float(glm::vec2)>;
constexpr float kPi = 3.14159265f;

// Negative inside, zero on the edge, positive outside: the other shapes keep to this sign, and
// `Brush::fill` depends on it.
Shape circle(glm::vec2 c, float r) {
  return [=](glm::vec2 p) { return glm::length(p - c) - r; };
}
// `r` is the middle of the band: radius 0.55 and width 0.14 cover 0.48 to 0.62.
Shape ring(glm::vec2 c, float r, float width) {
  return [=](glm::vec2 p) { return std::abs(glm::length(p - c) - r) - width * 0.5f; };
}
// `half` reaches to the outer edge, rounding included, so `round` should not exceed the smaller
// half. Half sizes of 0.6 by 0.25 with a rounding of 0.25 make a pill.
Shape box(glm::vec2 c, glm::vec2 half, float round = 0.0f) {
  return [=](glm::vec2 p) {
    const glm::vec2 q = glm::abs(p - c) - half + round;
    // The first term measures points beyond the shrunken core, the second those within it; at
    // least one of them is zero.
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - round;
  };
}
// Clamping `t` to the two ends gives the line round caps, reaching half a width past `a` and `b`.
// The ends must differ, or the division is by zero.
Shape segment(glm::vec2 a, glm::vec2 b, float width) {
  return [=](glm::vec2 p) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - a - ab * t) - width * 0.5f;
  };
}
// Any simple polygon, by its corners in order.
Shape polygon(std::vector<glm::vec2> v) {
  return [v = std::move(v)](glm::vec2 p) {
    // Squared distances are compared and the root is taken once at the end. The list must hold at
    // least one corner.
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    // `j` trails `i` by one and starts at the last corner, so the closing edge is included.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const glm::vec2 e = v[j] - v[i], w = p - v[i];
      const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      d = std::min(d, glm::dot(b, b));
      const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
      // Each edge crossed by a horizontal ray from the point flips the sign, so an odd number
      // means inside, whichever way round the corners run. Using >= at one end and < at the other
      // counts a corner on the ray once, not twice.
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
  };
}
// The nearest shape decides. With no shapes the result is a huge distance, so nothing is painted.
Shape unite(std::initializer_list<Shape> shapes) {
  return [all = std::vector<Shape>(shapes)](glm::vec2 p) {
    float d = 1e9f;
    for (const Shape& s : all) d = std::min(d, s(p));
    return d;
  };
}
// Inside means inside `from` and outside `away`. Near the cut the value may be less than the true
// distance, but its sign stays right.
Shape cut(Shape from, Shape away) {
  return [=](glm::vec2 p) { return std::max(from(p), -away(p)); };
}
// Ten corners, 36 degrees apart, alternate between the two radii. The first is an outer one at -90
// degrees, which is the top because y points down.
Shape star(glm::vec2 c, float outer, float inner) {
  std::vector<glm::vec2> corners;
  for (int i = 0; i < 10; ++i) {
    const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
    const float r = i % 2 ? inner : outer;
    corners.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
  }
  return polygon(std::move(corners));
}

// Takes 0xRRGGBB: 0xe07a1f becomes about (0.88, 0.48, 0.12).
glm::vec4 rgb(int hex, float alpha = 1.0f) {
  return {static_cast<float>((hex >> 16) & 0xff) / 255.0f,
          static_cast<float>((hex >> 8) & 0xff) / 255.0f, static_cast<float>(hex & 0xff) / 255.0f,
          alpha};
}
const glm::vec4 kWhite = rgb(0xffffff);
const glm::vec4 kInk = rgb(0x2b1d0e);

// Paints one tile of the atlas, blending each shape over what is there, anti-aliased.
class Brush {
 public:
  // `column` and `row` count tiles, not pixels. The picture is held by reference and must have its
  // pixels allocated before anything is painted.
  Brush(RgbaPicture& picture, int column, int row)
      : picture_(picture), column_(column), row_(row) {}

  void fill(const Shape& shape, glm::vec4 colour) {
    each([&](glm::vec2 p, glm::vec4& pixel) {
      // The painted area is 2 units or `kInner` pixels wide, so the factor turns units into
      // pixels. Coverage is 0.5 on the edge, 1 from half a pixel inside and 0 from half a pixel
      // outside.
      const float coverage = std::clamp(0.5f - shape(p) * kInner * 0.5f, 0.0f, 1.0f);
      blend(pixel, colour, coverage);
    });
  }
  // A picture from top to bottom colour, with soft diagonal streaks of the lighter one.
  void gradient(glm::vec4 top, glm::vec4 bottom, float streaks = 0.0f) {
    // Replaces the pixels instead of blending, so a gradient has to be painted before any shape on
    // the same tile.
    each([&](glm::vec2 p, glm::vec4& pixel) {
      glm::vec4 c = top + (bottom - top) * (p.y * 0.5f + 0.5f);
      const float wave = 0.5f + 0.5f * std::sin((p.x + p.y) * 9.0f);
      // The streaks pull towards the top colour by at most `streaks`: 0.15 moves a pixel up to 15%
      // of the way.
      c = c + (top - c) * (streaks * wave);
      pixel = c;
    });
  }
  // The round backdrop every button icon stands on.
  void backdrop(glm::vec4 colour) {
    // The smaller disc covers the darker one except for a rim 0.08 wide; the faint white pill on
    // top is a highlight. Outside the larger disc the tile stays transparent.
    fill(circle({0, 0}, 0.94f), colour * glm::vec4(0.55f, 0.55f, 0.55f, 1.0f));
    fill(circle({0, 0}, 0.86f), colour);
    fill(box({0, -0.45f}, {0.6f, 0.25f}, 0.25f), glm::vec4(1, 1, 1, 0.12f));
  }

 private:
  static constexpr float kInner = SpriteAtlas::kTileSize - 4;  // 2 pixels of padding round

  // Runs `paint` on each pixel inside the padding, reading the current colour as 0 to 1 and
  // storing the result clamped and rounded. Painters may therefore go out of range within a step,
  // and later fills see what earlier ones left.
  void each(const std::function<void(glm::vec2, glm::vec4&)>& paint) {
    const int size = SpriteAtlas::kTileSize;
    for (int y = 2; y < size - 2; ++y) {
      for (int x = 2; x < size - 2; ++x) {
        // The half pixel samples at pixel centres, which keeps the picture symmetrical about 0.
        const glm::vec2 p((static_cast<float>(x - 2) + 0.5f) / kInner * 2 - 1,
                          (static_cast<float>(y - 2) + 0.5f) / kInner * 2 - 1);
        // Whole tiles above and to the left are skipped first, then the pixels within the tile;
        // each pixel takes four bytes.
        std::uint8_t* at = &picture_.pixels[static_cast<std::size_t>(
            ((row_ * size + y) * picture_.width + column_ * size + x) * 4)];
        glm::vec4 pixel(at[0], at[1], at[2], at[3]);
        pixel /= 255.0f;
        paint(p, pixel);
        for (int i = 0; i < 4; ++i)
          at[i] = static_cast<std::uint8_t>(std::lround(std::clamp(pixel[i], 0.0f, 1.0f) * 255));
      }
    }
  }
  // Ordinary "over" blending with colours not multiplied by their alpha, which is why the sum is
  // divided by the resulting alpha. On an empty pixel this leaves the full colour with a partial
  // alpha, so soft edges don't darken.
  static void blend(glm::vec4& pixel, glm::vec4 colour, float coverage) {
    const float a = colour.a * coverage;
    const float out = a + pixel.a * (1 - a);
    // Both layers are fully transparent here, and the division below would be 0 / 0.
    if (out <= 0) return;
    const glm::vec3 c = (glm::vec3(colour) * a + glm::vec3(pixel) * pixel.a * (1 - a)) / out;
    pixel = glm::vec4(c, out);
  }

  RgbaPicture& picture_;
  int column_;
  int row_;
};

using Painter = std::function<void(Brush&)>;

// The lambda copies its arguments, as the painter is kept in the tables and runs long after this
// call returns.
Painter icon(int backdrop, Shape glyph, glm::vec4 ink = kWhite) {
  return [=](Brush& b) {
    b.backdrop(rgb(backdrop));
    b.fill(glyph, ink);
  };
}
Painter picture(int top, int bottom, float streaks = 0.15f) {
  return [=](Brush& b) { b.gradient(rgb(top), rgb(bottom), streaks); };
}
// The lighter top may pass 1 and is clamped when stored: the red of 0xfb8c00 is 0.98 + 0.25. The
// factor 0.8 applies to alpha too, so the bottom is slightly see-through.
Painter bar(int colour) {
  return [=](Brush& b) {
    b.gradient(rgb(colour) + glm::vec4(0.25f, 0.25f, 0.25f, 0), rgb(colour) * 0.8f);
  };
}

// A direction of -1 mirrors x and so reverses the corner order, which `polygon` doesn't mind.
Shape arrow(float direction) {  // 1 right, -1 left
  return polygon(
      {{-0.45f * direction, -0.5f}, {0.5f * direction, 0.0f}, {-0.45f * direction, 0.5f}});
}
// Three grooves are cut at a quarter, half and three quarters of the height, each 0.7 of the
// pedal's width, so the backdrop shows through.
Shape pedal(glm::vec2 half) {
  return cut(box({0, 0}, half, 0.12f), unite({box({0, -half.y * 0.5f}, {half.x * 0.7f, 0.03f}),
                                              box({0, 0}, {half.x * 0.7f, 0.03f}),
                                              box({0, half.y * 0.5f}, {half.x * 0.7f, 0.03f})}));
}
// The box cut from the ring removes what lies below y = -0.16, leaving an arch just above the
// body, whose top is at -0.14.
Shape padlock() {
  return unite({cut(box({0, 0.2f}, {0.42f, 0.34f}, 0.08f), circle({0, 0.15f}, 0.1f)),
                cut(ring({0, -0.18f}, 0.28f, 0.12f), box({0, 0.2f}, {0.5f, 0.36f}))});
}
// The third spoke goes to y = 0.55, which is downwards.
Shape steeringWheel() {
  return unite({ring({0, 0}, 0.55f, 0.14f), circle({0, 0}, 0.16f),
                segment({-0.55f, 0}, {0.55f, 0}, 0.12f), segment({0, 0}, {0, 0.55f}, 0.12f)});
}
Shape twoArrows() {
  return unite({polygon({{-0.1f, -0.35f}, {-0.6f, 0.0f}, {-0.1f, 0.35f}}),
                polygon({{0.1f, -0.35f}, {0.6f, 0.0f}, {0.1f, 0.35f}})});
}
Shape gearCog() {
  Shape body = cut(circle({0, 0}, 0.42f), circle({0, 0}, 0.17f));
  return [body](glm::vec2 p) {
    float d = body(p);
    // Eight teeth, 45 degrees apart. They start at 0.35, inside the body's radius of 0.42, so they
    // join it without a gap.
    for (int i = 0; i < 8; ++i) {
      const float a = static_cast<float>(i) * kPi / 4;
      const glm::vec2 dir(std::cos(a), std::sin(a));
      d = std::min(d, segment(dir * 0.35f, dir * 0.62f, 0.16f)(p));
    }
    return std::max(d, -circle({0, 0}, 0.17f)(p));
  };
}
Shape coin() {
  return cut(circle({0, 0}, 0.55f),
             unite({ring({0, 0}, 0.42f, 0.06f), box({0, 0}, {0.07f, 0.25f}, 0.03f)}));
}
Shape car() {
  return unite({box({0, 0.05f}, {0.8f, 0.2f}, 0.1f), box({-0.1f, -0.22f}, {0.4f, 0.16f}, 0.1f),
                circle({-0.45f, 0.3f}, 0.18f), circle({0.45f, 0.3f}, 0.18f)});
}
Shape house() {
  return unite({polygon({{-0.6f, -0.05f}, {0.0f, -0.6f}, {0.6f, -0.05f}}),
                cut(box({0, 0.25f}, {0.42f, 0.32f}), box({0, 0.37f}, {0.12f, 0.22f}))});
}
// The triangle takes a wedge out of the ring at the upper right, and the arrowhead sits at that
// opening.
Shape retryArrow() {
  return unite({cut(ring({0, 0.05f}, 0.42f, 0.14f), polygon({{0, 0}, {0.6f, -0.6f}, {0.6f, 0}})),
                polygon({{0.2f, -0.6f}, {0.62f, -0.32f}, {0.2f, -0.12f}})});
}
Shape cross() {
  return unite(
      {segment({-0.4f, -0.4f}, {0.4f, 0.4f}, 0.18f), segment({-0.4f, 0.4f}, {0.4f, -0.4f}, 0.18f)});
}
Shape shareDots() {
  return unite({circle({0.35f, -0.35f}, 0.16f), circle({0.35f, 0.35f}, 0.16f),
                circle({-0.35f, 0}, 0.16f), segment({-0.35f, 0}, {0.35f, -0.35f}, 0.08f),
                segment({-0.35f, 0}, {0.35f, 0.35f}, 0.08f)});
}

// One named tile. Its place in the list is also its place in the atlas, so the kind is found again
// by the same index.
struct Entry {
  const char* id;
  SpriteTile::Kind kind;
  Painter paint;
};

// Built on the first call and shared from then on, so the index of an entry never changes during a
// run. The neutral tile must stay first, since index 0 is the fallback. Ids must be unique: of two
// equal ones only the first can be looked up.
const std::vector<Entry>& entries() {
  using K = SpriteTile::Kind;
  static const std::vector<Entry> kEntries = {
      // The neutral tile: an id nobody painted.
      {"", K::Picture,
       [](Brush& b) {
         b.gradient(rgb(0x8a8a8a), rgb(0x6a6a6a));
         b.fill(cross(), rgb(0xffffff, 0.25f));
       }},
      // Driving controls.
      {"Left", K::Icon, icon(0x3d5a80, arrow(-1))},
      {"Right", K::Icon, icon(0x3d5a80, arrow(1))},
      {"Gas", K::Icon, icon(0x2f8f46, pedal({0.22f, 0.5f}))},
      {"Brake", K::Icon, icon(0xb23a2e, pedal({0.36f, 0.32f}))},
      {"Handbrake", K::Icon,
       icon(0x8d5a2b, unite({segment({-0.35f, 0.45f}, {0.25f, -0.35f}, 0.16f), circle({0.25f, -0.35f}, 0.2f),
                             box({-0.2f, 0.5f}, {0.4f, 0.08f})}))},
      {"Nitro", K::Icon,
       icon(0xe07a1f, polygon({{0.1f, -0.65f}, {-0.35f, 0.08f}, {-0.02f, 0.08f}, {-0.12f, 0.65f},
                              {0.35f, -0.1f}, {0.03f, -0.1f}}))},
      {"Gear", K::Icon,
       icon(0x55606e, unite({segment({-0.35f, -0.4f}, {-0.35f, 0.4f}, 0.1f), segment({0, -0.4f}, {0, 0.4f}, 0.1f),
                             segment({0.35f, -0.4f}, {0.35f, 0}, 0.1f), segment({-0.35f, 0}, {0.35f, 0}, 0.1f),
                             circle({-0.35f, -0.45f}, 0.12f), circle({0, -0.45f}, 0.12f),
                             circle({0.35f, -0.45f}, 0.12f)}))},
      {"Camera", K::Icon,
       icon(0x4a4e69, cut(unite({box({0, 0.08f}, {0.5f, 0.32f}, 0.08f), box({-0.15f, -0.3f}, {0.18f, 0.1f})}),
                          ring({0, 0.08f}, 0.17f, 0.08f)))},
      {"wheel", K::Icon, icon(0x33363b, steeringWheel())},
      {"joystick", K::Icon, icon(0x33363b, unite({ring({0, 0}, 0.55f, 0.06f), circle({0, 0}, 0.3f)}))},
      {"pause", K::Icon, icon(0xe0a21f, unite({box({-0.2f, 0}, {0.1f, 0.42f}, 0.04f), box({0.2f, 0}, {0.1f, 0.42f}, 0.04f)}))},
      // Icons of buttons without a picture of their own, by the button's name.
      {"play", K::Icon, icon(0x2f8f46, polygon({{-0.3f, -0.5f}, {0.5f, 0.0f}, {-0.3f, 0.5f}}))},
      {"settings", K::Icon, icon(0x55606e, gearCog())},
      {"garage", K::Icon, icon(0x8d5a2b, car())},
      {"home", K::Icon, icon(0x3d5a80, house())},
      {"retry", K::Icon, icon(0x2f8f46, retryArrow())},
      {"next", K::Icon, icon(0x2f8f46, arrow(1))},
      {"previous", K::Icon, icon(0x3d5a80, arrow(-1))},
      {"back", K::Icon, icon(0x3d5a80, arrow(-1))},
      {"close", K::Icon, icon(0xb23a2e, cross())},
      {"share", K::Icon, icon(0x3d5a80, shareDots())},
      {"coins", K::Icon, icon(0xe0a21f, coin(), rgb(0xfff1b8))},
      // Locks, stars, badges.
      {"lock", K::Icon, icon(0x55606e, padlock(), rgb(0xf2c14e))},
      {"level-lock", K::Icon, icon(0x33363b, padlock(), rgb(0xf2c14e))},
      {"star-0", K::Icon, [](Brush& b) { b.fill(star({0, 0.05f}, 0.85f, 0.38f), rgb(0x6b6b6b)); }},
      {"star-1", K::Icon,
       [](Brush& b) {
         // The dark star goes first and the smaller bright one over it, which leaves an outline.
         b.fill(star({0, 0.05f}, 0.85f, 0.38f), rgb(0xb07d10));
         b.fill(star({0, 0.05f}, 0.72f, 0.31f), rgb(0xf7c531));
       }},
      {"promo-badge", K::Icon,
       icon(0xd62828, unite({segment({0, -0.45f}, {0, 0.1f}, 0.18f), circle({0, 0.38f}, 0.1f)}))},
      {"level-video", K::Icon, icon(0xd62828, polygon({{-0.25f, -0.4f}, {0.42f, 0}, {-0.25f, 0.4f}}))},
      {"loading-car", K::Picture, [](Brush& b) { b.fill(car(), rgb(0xe07a1f)); }},
      // Steering choices in the settings: [0] normal, [1] chosen.
      {"Buttons-0", K::Icon, icon(0x55606e, twoArrows())},
      {"Buttons-1", K::Icon, icon(0x2f8f46, twoArrows())},
      {"Tilt-0", K::Icon,
       icon(0x55606e, polygon({{-0.45f, -0.1f}, {0.25f, -0.5f}, {0.45f, 0.1f}, {-0.25f, 0.5f}}))},
      {"Tilt-1", K::Icon,
       icon(0x2f8f46, polygon({{-0.45f, -0.1f}, {0.25f, -0.5f}, {0.45f, 0.1f}, {-0.25f, 0.5f}}))},
      {"Steering-0", K::Icon, icon(0x55606e, steeringWheel())},
      {"Steering-1", K::Icon, icon(0x2f8f46, steeringWheel())},
      // Backdrops of the menus and panels.
      {"MainMenu", K::Picture, picture(0x7fb3d5, 0x6b8f3a, 0.1f)},
      {"VehicleMenu", K::Picture, picture(0x5d6d7e, 0x2e3b44, 0.1f)},
      {"ModeSelection", K::Picture, picture(0x8fbc8f, 0x4a6b3a, 0.1f)},
      {"EnvironmentSelection", K::Picture, picture(0xa9cce3, 0x5b7f4a, 0.1f)},
      {"popup", K::Picture, picture(0xf4e3c1, 0xd9b77e)},
      {"dialog", K::Picture, picture(0xf4e3c1, 0xd9b77e)},
      {"notice", K::Picture, picture(0xfdf6e3, 0xe6d3a8)},
      {"briefing", K::Picture, picture(0xfdf6e3, 0xd9c49a)},
      {"results", K::Picture, picture(0xf4e3c1, 0xc99c5a)},
      {"win", K::Picture, picture(0x9ccc65, 0x558b2f)},
      {"fail", K::Picture, picture(0xe57373, 0xb71c1c)},
      {"skip", K::Picture, picture(0xffe082, 0xffb300)},
      {"rate-us", K::Picture, picture(0xfff59d, 0xfbc02d)},
      {"own-ad", K::Picture, picture(0xb3e5fc, 0x0288d1)},
      {"fully-upgraded", K::Picture, picture(0xc5e1a5, 0x689f38)},
      {"level-list", K::Picture, picture(0x6d4c41, 0x3e2723, 0.05f)},
      {"level", K::Picture, picture(0xffcc80, 0xef8c1a, 0.0f)},
      {"level-current", K::Picture, picture(0xfff59d, 0xf9a825, 0.0f)},
      {"loading", K::Picture, picture(0x37474f, 0x102027, 0.05f)},
      {"black", K::Picture, [](Brush& b) { b.gradient(rgb(0x000000), rgb(0x000000)); }},
      {"flash", K::Picture, [](Brush& b) { b.gradient(rgb(0xffffff), rgb(0xffffff)); }},
      {"promo/backdrop", K::Picture, [](Brush& b) { b.gradient(rgb(0x000000, 0.6f), rgb(0x000000, 0.75f)); }},
      {"promo/window", K::Picture, picture(0xfafafa, 0xcfd8dc)},
      // Bars.
      {"health-bar", K::Picture, bar(0x43a047)},
      {"loading-bar", K::Picture, bar(0xfb8c00)},
      {"bar-now", K::Picture, bar(0x43a047)},
      {"bar-next", K::Picture, bar(0xfdd835)},
  };
  return kEntries;
}

// Pictures of another game, named after it: one tile each family, tinted per game.
struct Family {
  const char* prefix;
  SpriteTile::Kind kind;
  Painter paint;
};

// Prefixes are tried in this order and the first match wins, so a prefix that begins with another
// one would have to come before it.
const std::vector<Family>& families() {
  using K = SpriteTile::Kind;
  static const std::vector<Family> kFamilies = {
      {"promo/icon/", K::Icon, icon(0xffffff, car(), rgb(0x37474f))},
      {"promo/wide/", K::Picture,
       [](Brush& b) {
         b.gradient(rgb(0xffffff), rgb(0xb0bec5), 0.2f);
         b.fill(car(), rgb(0x37474f, 0.8f));
       }},
      {"promo/card/", K::Picture,
       [](Brush& b) {
         b.gradient(rgb(0xffffff), rgb(0x90a4ae), 0.3f);
         b.fill(box({0, 0.6f}, {0.8f, 0.15f}, 0.1f), rgb(0x2f8f46));
         b.fill(car(), rgb(0x37474f, 0.8f));
       }},
  };
  return kFamilies;
}

// Three bytes of the hash give the red, green and blue, each from 0.55 (byte 0) to 1 (byte 255),
// so a tint is never dark. The same id keeps its tint within a run, but another standard library
// may hash it to a different one.
glm::vec4 tintOf(const std::string& id) {
  const std::size_t h = std::hash<std::string>{}(id);
  auto channel = [h](int shift) {
    return 0.55f + 0.45f * static_cast<float>((h >> shift) & 0xff) / 255.0f;
  };
  return {channel(0), channel(8), channel(16), 1.0f};
}

}  // namespace

SpriteAtlas::SpriteAtlas() {
  const int tiles = static_cast<int>(entries().size() + families().size());
  // Rounds up so that a last, partly filled row gets its space: 10 tiles in 8 columns would take 2
  // rows.
  const int rows = (tiles + kColumns - 1) / kColumns;
  picture_.width = kColumns * kTileSize;
  picture_.height = rows * kTileSize;
  // Starts fully transparent; the padding round each tile is never painted and stays that way.
  picture_.pixels.assign(static_cast<std::size_t>(picture_.width * picture_.height * 4), 0);
  int index = 0;
  for (const Entry& entry : entries()) {
    Brush brush(picture_, index % kColumns, index / kColumns);
    entry.paint(brush);
    if (index > 0) index_.emplace(entry.id, index);  // the neutral tile answers to no id
    ++index;
  }
  // `index` carries on from the entries, so family i lies at `entries().size() + i`, the sum
  // `tile` uses.
  for (const Family& family : families()) {
    Brush brush(picture_, index % kColumns, index / kColumns);
    family.paint(brush);
    ++index;
  }
}

SpriteTile SpriteAtlas::tileAt(int index, SpriteTile::Kind kind, glm::vec4 tint) const {
  const glm::vec2 atlas(picture_.width, picture_.height);
  // Inside the padding by a pixel, so filtering never reads a neighbour.
  const glm::vec2 corner(static_cast<float>(index % kColumns * kTileSize + 3),
                         static_cast<float>(index / kColumns * kTileSize + 3));
  const glm::vec2 inner(static_cast<float>(kTileSize - 6));
  // Texture coordinates are fractions of the whole atlas, so they change when a new row of tiles
  // is added and should not be stored elsewhere.
  return {corner / atlas, (corner + inner) / atlas, kind, tint};
}

SpriteTile SpriteAtlas::tile(const std::string& sprite) const {
  if (auto it = index_.find(sprite); it != index_.end())
    return tileAt(it->second, entries()[static_cast<std::size_t>(it->second)].kind);
  const auto& shared = families();
  for (std::size_t i = 0; i < shared.size(); ++i) {
    // The id must go on after the prefix: "promo/icon/" alone belongs to no family.
    if (sprite.starts_with(shared[i].prefix) && sprite.size() > std::strlen(shared[i].prefix))
      return tileAt(static_cast<int>(entries().size() + i), shared[i].kind, tintOf(sprite));
  }
  // The insertion succeeds only the first time, so a missing sprite drawn each frame is logged
  // once.
  if (warned_.insert(sprite).second)
    Debug::logWarning("No picture for sprite '" + sprite + "': drawn as a neutral tile");
  return tileAt(0, SpriteTile::Kind::Picture);
}

// Follows the same rules as `tile`, but without logging, and has to change along with it. False
// means `tile` would give the neutral picture.
bool SpriteAtlas::knows(std::string_view sprite) const {
  if (index_.contains(sprite)) return true;
  for (const std::string& prefix : familyPrefixes()) {
    if (sprite.starts_with(prefix) && sprite.size() > prefix.size()) return true;
  }
  return false;
}

// Starts at 1 to leave out the neutral tile; family ids are open-ended and come as prefixes from
// `familyPrefixes`.
std::vector<std::string> SpriteAtlas::spriteIds() {
  std::vector<std::string> ids;
  for (std::size_t i = 1; i < entries().size(); ++i) ids.emplace_back(entries()[i].id);
  return ids;
}

std::vector<std::string> SpriteAtlas::familyPrefixes() {
  std::vector<std::string> prefixes;
  for (const Family& family : families()) prefixes.emplace_back(family.prefix);
  return prefixes;
}

}  // namespace engine
