#pragma once
// The game's side of advertising: screens ask here whether an ad may be shown, ask for
// one, and get a rewarded video's grant back through here, always on the main thread.
// Loading and showing belong to the adapter, AdmobAdListener.
#include "platform/core/engine.h"
#include "platform/core/process_reset.h"

namespace game {

class AdsManager : public engine::Behaviour {
 public:
  static inline engine::Ref<AdsManager> instance;
  // The reward kind of the rewarded video in flight: the next level's unlock, else a
  // revive, else the garage's coins. Callers set it just before ShowRewardedAdd.
  static inline bool isUnLockLevel = false;
  static inline bool isRevive = false;
  engine::Prefab CrossPromotionTemplate;
  bool testMode = false;
  bool removeAds = false;
  int staticAdCount = 1;

  void awake() override;
  void start() override;

  void RequestBanner();
  void RemoveBanner() {}  // once shown, the banner stays
  void setPosition(bool isGamePlay);
  void ShowHideNativeAd(bool isShow);
  void RequestInterstitial() {}  // the adapter loads interstitials on its own
  bool isMenuAdReadyToShow();
  bool isGamePlayAdReadyToShow();
  bool checkResetAd();
  bool isAdReady();
  void ShowRewardedAdd();
  void NoRewardedAdAvailable();
  void admobRewardedAdCallBack(bool isSucces);
  bool ShowResetAd() { return false; }
  void ShowPlacementAd();
  void ShowPauseAd();
  void showChartBoostInterstial();
  void ShowCrossPromotion();

 private:
  // A network may report the reward just after the close; the game stands still
  // meanwhile (real seconds).
  static constexpr double kLateRewardSeconds = 1.0;
  engine::Routine declineReviveUnlessRewarded();

  static inline const bool registered_ = engine::ProcessReset::add([] {
    isUnLockLevel = false;
    isRevive = false;
  });
};

}  // namespace game
