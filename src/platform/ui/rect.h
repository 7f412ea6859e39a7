#pragma once
#include <glm/vec2.hpp>

namespace engine {

// A rectangle on the 1280 x 720 reference canvas: origin at the top-left corner, y
// growing downwards, in canvas units.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  // Half-open, so two widgets that share an edge never both claim a point on it.
  bool contains(glm::vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
};

}  // namespace engine
