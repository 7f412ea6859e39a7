#pragma once
#include <glm/vec2.hpp>

namespace engine {

// The 1280 x 720 reference canvas fitted whole into a window of another shape, centred,
// with bars on the sides or above and below.
struct Letterbox {
  glm::vec2 origin{0.0f};  // the canvas's top-left corner, in window units
  float scale = 1.0f;      // window units per canvas unit

  static Letterbox fit(glm::vec2 windowSize);
  glm::vec2 toWindow(glm::vec2 canvasPoint) const { return origin + canvasPoint * scale; }
  glm::vec2 toCanvas(glm::vec2 windowPoint) const { return (windowPoint - origin) / scale; }
  bool insideCanvas(glm::vec2 windowPoint) const;
};

}  // namespace engine
