#include "platform/render/render_quality.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/media/quality_settings.h"

namespace engine {
namespace {

// One row per QualitySettings level, "Very Low" to "Cinematic". The game's own menu picks
// "Medium" (low) or "Cinematic" (high).
constexpr std::array<RenderQuality, 7> kLevels{{
    {0.5f, 220.0f, 150},
    {0.6f, 300.0f, 300},
    {0.75f, 400.0f, 600},
    {1.0f, 500.0f, 1000},
    {1.0f, 650.0f, 1500},
    {1.0f, 800.0f, 2000},
    {1.0f, 1000.0f, 3000},
}};

}  // namespace

RenderQuality RenderQuality::forLevel(int level) {
  return kLevels[static_cast<std::size_t>(
      std::clamp(level, 0, static_cast<int>(kLevels.size()) - 1))];
}

RenderQuality RenderQuality::current() { return forLevel(QualitySettings::qualityLevel()); }

glm::ivec2 RenderQuality::scenePixels(glm::ivec2 window) const {
  if (window.x <= 0 || window.y <= 0) return {0, 0};
  const auto scaled = [this](int n) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(n) * resolutionScale)));
  };
  return {scaled(window.x), scaled(window.y)};
}

}  // namespace engine
