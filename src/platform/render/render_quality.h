#pragma once
#include <glm/vec2.hpp>

namespace engine {

// What a graphics quality level (QualitySettings) buys in the desktop renderer: the share
// of the window's pixels the scene is drawn at (then stretched to the window), how far
// away anything is drawn at all, and how many particles every emitter together may show.
struct RenderQuality {
  float resolutionScale = 1.0f;
  float drawDistance = 1000.0f;  // metres, never beyond the camera's far plane
  int particleCap = 1000;

  // The settings of a level; a level outside the list takes the nearest one.
  static RenderQuality forLevel(int level);
  // The level in use now (QualitySettings::qualityLevel()).
  static RenderQuality current();

  // The scene's picture size for a window of `window` pixels: at least 1 x 1 while the
  // window has any pixels.
  glm::ivec2 scenePixels(glm::ivec2 window) const;
};

}  // namespace engine
