/*
 * Decides whether an ad may appear and of which kind, and leaves loading and showing to
 * AdmobAdListener. Most routes stop at removeAds, while rewarded videos do not depend on it. The
 * outcome of a rewarded video comes back through admobRewardedAdCallBack, where isUnLockLevel and
 * isRevive choose between a level, a revive and the congratulation popup. Interstitials that are
 * not ready end in ShowCrossPromotion, which the adapter calls back here.
 */
#include "monetization/AdsManager.h"

#include "menus/LevelSelectionMenuManager.h"
#include "menus/MainMenuManager.h"
#include "mission/HudMenuManager.h"
#include "monetization/AdmobAdListener.h"
#include "monetization/InternetCheck.h"
#include "monetization/VarnAnalysisManager.h"
#include "state/PlayerDataController.h"

namespace game {
namespace {

AdmobAdListener& adapter() { return *AdmobAdListener::instance; }

bool internetAvailable() { return InternetCheck::Instance->isInternetAvailable; }

}  // namespace

void AdsManager::awake() { instance = this; }

void AdsManager::start() {
  if (PlayerDataController::Instance) {
    removeAds = PlayerDataController::Instance->playerData.isRemoveAds;
  } else {
    engine::Debug::logWarning(std::string("AdsManager: no saved progress yet; ads stay ") +
                              (removeAds ? "off" : "on"));
  }
  // The manager outlives scene changes, so the menu and HUD instances are looked up at each use
  // and may be absent.
  engine::dontDestroyOnLoad(gameObject());
}

void AdsManager::RequestBanner() {
  if (!removeAds) adapter().ShowBannerAd();
}

void AdsManager::setPosition(bool isGamePlay) { adapter().setPosition(isGamePlay); }

void AdsManager::ShowHideNativeAd(bool isShow) {
  if (isShow && !removeAds) {
    adapter().ShowNativeBannerAd();
  } else {
    adapter().HideNativeBannerAd();
  }
}

bool AdsManager::isMenuAdReadyToShow() {
  if (removeAds) return false;
  // Being online is enough even with no ad loaded, because ShowStaticAd then falls back to the
  // cross promotion.
  return adapter().IsStaticAdAvailAble() || internetAvailable();
}

bool AdsManager::isGamePlayAdReadyToShow() {
  if (removeAds) return false;
  return adapter().IsVideoAdAvailAble() || adapter().IsStaticAdAvailAble() || internetAvailable();
}

bool AdsManager::checkResetAd() {
  if (adapter().IsStaticAdAvailAble()) return true;
  return !removeAds && internetAvailable();
}

bool AdsManager::isAdReady() { return adapter().isAdmobRewardedAdLoaded; }

void AdsManager::ShowRewardedAdd() {
  if (adapter().isAdmobRewardedAdLoaded) {
    adapter().ShowRewardedAd();
  } else {
    NoRewardedAdAvailable();
  }
}

void AdsManager::NoRewardedAdAvailable() {
  if (MainMenuManager::Instance) {
    MainMenuManager::Instance->showSubMenu(SubMenuNames::NO_VIDEO_POPUP);
  }
  // A revive with no video to watch goes on as a declined one; the HUD ignores this
  // unless its mission is over.
  if (isRevive && HudMenuManager::instance) HudMenuManager::instance->ReviveDeclined();
}

void AdsManager::admobRewardedAdCallBack(bool isSucces) {
  if (!isSucces) {
    // Closed before its reward: nothing is granted, and a revive offer ends as declined,
    // unless the reward turns up late.
    if (isRevive) startRoutine(declineReviveUnlessRewarded());
    return;
  }
  // Exactly one grant; a grant whose target has gone grants nothing.
  if (isUnLockLevel) {
    // Lowered before the grant, so a second callback cannot unlock another level on the same
    // request.
    isUnLockLevel = false;
    if (LevelSelectionMenuManager::Instance) LevelSelectionMenuManager::Instance->UnlockLevel();
  } else if (isRevive) {
    // Lowering this also stops a waiting declineReviveUnlessRewarded, which tests it after its
    // delay.
    isRevive = false;
    if (HudMenuManager::instance) HudMenuManager::instance->Revive();
  } else if (MainMenuManager::Instance) {
    MainMenuManager::Instance->showSubMenu(SubMenuNames::CONGRATS_POPUP);
  }
  // Ends a revive request left over when the reward went to a level unlock.
  isRevive = false;
}

engine::Routine AdsManager::declineReviveUnlessRewarded() {
  co_await engine::waitRealtime(kLateRewardSeconds);
  // If isRevive is still set after the wait, no reward arrived. A late grant has cleared it, and
  // nothing is declined.
  if (isRevive && HudMenuManager::instance) HudMenuManager::instance->ReviveDeclined();
}

void AdsManager::ShowPlacementAd() {
  if (removeAds) return;
  if (adapter().IsVideoAdAvailAble()) {
    adapter().ShowVideoAd();
  } else {
    // Without a video the static slot is tried, and that in turn falls back to the cross
    // promotion.
    adapter().ShowStaticAd();
  }
}

void AdsManager::ShowPauseAd() {
  if (removeAds) return;
  // Pause ads alternate: count 0 asks for a video, 1 for a static ad, 2 for a video again. The
  // count moves on even when the chosen slot had nothing loaded.
  if (staticAdCount % 2 == 1) {
    adapter().ShowStaticAd();
  } else {
    adapter().ShowVideoAd();
  }
  ++staticAdCount;
}

void AdsManager::showChartBoostInterstial() {
  // Goes straight to the static slot, without trying a video first.
  if (!removeAds) adapter().ShowStaticAd();
}

void AdsManager::ShowCrossPromotion() {
  // A panel with nothing to promote closes as it opens: it was never shown.
  if (engine::instantiate(CrossPromotionTemplate).isDestroyRequested()) return;
  // Reached only when the panel stayed open, so one that closed at once is not counted.
  if (VarnAnalysisManager::Instance) {
    VarnAnalysisManager::Instance->AdAnalysis("Cross_Promo");
    VarnAnalysisManager::Instance->CustomeAdAnalysis("Cross_Promo");
  }
}

}  // namespace game
