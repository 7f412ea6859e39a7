/*
 * Makes one random draw at start and derives the sky, the effects and, for rain only, the ambient
 * light from it.
 */
#include "camera/WeatherEffcetManager.h"

#include "mission/SceneObjects.h"
#include "platform/media/render_settings.h"

namespace game {

namespace {
constexpr int kDraws = 20;
constexpr int kClearDraws = 15;
constexpr glm::vec4 kRainyAmbient{0.3088235f, 0.2997405f, 0.2997405f, 1.0f};
}  // namespace

void WeatherEffcetManager::start() {
  int draw = engine::Random::range(0, kDraws);
  // Draws below 15 are clear; higher ones mean rain unless isRainMode is set.
  bool clear = draw < kClearDraws || isRainMode;
  engine::RenderSettings::setSkybox(clear ? clearDaySkyBox : rainyDaySkyBox);
  setActiveIfSet(clearDayEffect, clear);
  setActiveIfSet(rainEffect, !clear);
  if (!clear) engine::RenderSettings::setAmbientLight(kRainyAmbient);
}

}  // namespace game
