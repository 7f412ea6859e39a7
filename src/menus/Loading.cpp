/*
 * Animates a loading bar and swaps between a native ad and the game's own panel. The bar advances
 * through a chain of short routines, each of which waits, makes one step and starts the next.
 * Enabling the overlay starts a chain and chooses the ad; disabling it hides the native ad again.
 */
#include "menus/Loading.h"

#include "mission/SceneObjects.h"
#include "monetization/AdsManager.h"
#include "platform/core/errors.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace game {
namespace {

constexpr float kStepSeconds = 0.05f;
constexpr double kFillStep = 0.01;

}  // namespace

void Loading::onEnable() {
  count = 0;
  start_ = true;
  increament();
  if (AdsManager::instance && MConstants::ISNATIVE_AD_LOADED()) {
    AdsManager::instance->ShowHideNativeAd(true);
    setActiveIfSet(CustomNativeAd, false);
  } else if (CustomNativeAd) {
    // Without a player data object, ads count as not removed and the panel shows.
    bool adsOff =
        PlayerDataController::Instance && PlayerDataController::Instance->playerData.isRemoveAds;
    CustomNativeAd->setActive(!adsOff);
  }
}

void Loading::onDisable() {
  if (AdsManager::instance) AdsManager::instance->ShowHideNativeAd(false);
}

// The first showing also steps from here, so its bar runs two chains side by side.
void Loading::start() { increament(); }

void Loading::increament() { startRoutine(step()); }

engine::Routine Loading::step() {
  co_await engine::waitSeconds(kStepSeconds);
  engine::Image* bar = LoadingImage->getComponent<engine::Image>();
  if (!bar) engine::throwUsage("Loading", "increament", &gameObject(), "LoadingImage has no Image");
  // A bar at or below 0.01 ends the chain, so it needs a higher starting fill to move.
  if (static_cast<double>(bar->fillAmount()) <= kFillStep) co_return;
  // A fill of 0.50 becomes 0.51 and shows as 51%.
  bar->setFillAmount(static_cast<float>(bar->fillAmount() + kFillStep));
  // The shown number follows the bar.
  count = static_cast<std::int32_t>(bar->fillAmount() * 100.0f + 0.5f);
  if (text) text->setText(std::to_string(count) + "%");
  increament();
}

}  // namespace game
