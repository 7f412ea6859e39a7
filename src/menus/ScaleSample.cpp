/*
 * Scales its object up from zero on x and y, with no start value for z, and activates the parts
 * halfway through the one-second tween.
 */
#include "menus/ScaleSample.h"

#include "mission/SceneObjects.h"
#include "platform/packages/tween/tween.h"

namespace game {

void ScaleSample::onEnable() {
  engine::Tween::scaleFrom(gameObject(), engine::TweenAxes{0.0f, 0.0f, std::nullopt}, kPopSeconds,
                           engine::Ease::EaseInOutExpo);
  invoke("Activethis", kPartsDelaySeconds, [this] { Activethis(); });
}

void ScaleSample::Activethis() {
  setActiveIfSet(Image, true);
  setActiveAll(Images, true);
}

}  // namespace game
