#pragma once
// The one caller of the ad network: owns the five ad slots, loads them, shows them when
// AdsManager asks and reloads them after they close. The network calls back on its own
// thread; those callbacks write only the two loaded flags (atomics) and hand everything
// else to the main thread.
#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/mobile_ads.h"
#include "platform/core/engine.h"

namespace game {

class AdmobAdListener : public engine::Behaviour {
 public:
  static inline engine::Ref<AdmobAdListener> instance;
  bool showBannerOnAwake = true;
  bool rewardBasedEventHandlersSet = false;
  std::string admobAppId;
  std::string admobBanner;
  std::string admobStatic;
  std::string admobInterstitial;
  std::string admobRewarded;
  std::string admobNativeBanner;
  std::string gp_admobAppId;
  std::string gp_admobBanner;
  std::string gp_admobStatic;
  std::string gp_admobInterstitial;
  std::string gp_admobRewarded;
  std::string gb_admobNativeBanner;
  std::string ios_admobAppId;
  std::string ios_admobBanner;
  std::string ios_admobStatic;
  std::string ios_admobInterstitial;
  std::string ios_admobRewarded;
  std::string ios_admobNativeBanner;
  std::unique_ptr<engine::ads::BannerView> bannerView;
  std::unique_ptr<engine::ads::BannerView> nativeBannerView;
  std::unique_ptr<engine::ads::InterstitialAd> interstitialStatic;
  std::unique_ptr<engine::ads::InterstitialAd> interstitialVideo;
  std::unique_ptr<engine::ads::RewardedAd> rewardBasedVideo;
  engine::ads::AdPosition bannerPosition = engine::ads::AdPosition::Top;
  engine::ads::AdPosition nativeBannerPosition = engine::ads::AdPosition::Top;
  bool isSmartBanner = false;
  engine::ads::AdSize adSize = engine::ads::AdSize::banner();
  std::atomic<bool> isAdmobRewardedAdLoaded{false};
  bool loadRewardedAd = true;
  bool staticAdOpened = false;
  bool videoAdOpened = false;

  ~AdmobAdListener() override;
  void awake() override;

  void loadAds();
  void LoadAdsNow();
  void RequestBannerAd();
  void setPosition(bool isGamePlay);
  void ShowBannerAd();
  void HideBannerAd();
  void RequestNativeBannerAd();
  void ShowNativeBannerAd();
  void HideNativeBannerAd();
  bool IsStaticAdAvailAble() const;
  bool IsVideoAdAvailAble() const;
  void ShowStaticAd();
  void ShowVideoAd();
  void ShowRewardedAd();
  void RequestIntertialVideoAd();
  // A fresh ad object for the slot, then its load.
  void RequestStaticInterstitial();
  void RequestVideoInterstitial();
  // One ad object for the life of the adapter, loaded again for each video.
  void RequestRewardedVideo();

  // Network callbacks: they run on the network's thread.
  void Banner_OnAdLoaded();
  void NativeBanner_OnAdLoaded();
  void Interstitial_OnAdLoaded() {}
  void Interstitial_OnAdFailedToLoad() {}
  void Interstitial_OnAdClosed();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad();
  void HandleRewardBasedVideoOpened() {}
  void HandleRewardBasedVideoStarted() {}
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();

  // Main thread, posted by the callbacks above.
  void GaveReward();
  void ClosedReward();

 private:
  void BannerLoadedOnMainThread();
  void ReloadAfterClose();
  void watchInterstitial(engine::ads::InterstitialAd& ad);
  // Runs the step on the main thread, at the queue's next drain, if this is still alive.
  void post(void (AdmobAdListener::*step)());
  void releaseSlots();

  engine::Ref<AdmobAdListener> self_;  // set once in awake, read by the callbacks
};

}  // namespace game
