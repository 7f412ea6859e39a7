/*
 * Fills, shows and refills five ad slots: two banners, two interstitials and one rewarded video.
 * loadAds settles the unit ids and posts LoadAdsNow, which makes the first requests if there is
 * internet. After that a show that finds its slot empty, or the closing of an ad, posts the next
 * request. Steps that replace an ad or report to AdsManager go through post, which relies on
 * self_, so awake has to run first. The connection state, AdsManager's removeAds and
 * AdConstants::limitAds decide which requests are made.
 */
#include "monetization/AdmobAdListener.h"

#include "monetization/AdConstants.h"
#include "monetization/AdsManager.h"
#include "monetization/InternetCheck.h"
#include "monetization/MediationInitialization.h"
#include "monetization/VarnAnalysisManager.h"
#include "state/MConstants.h"

namespace game {
namespace {

namespace ads = engine::ads;

bool internetAvailable() { return InternetCheck::Instance->isInternetAvailable; }

bool adsRemoved() { return AdsManager::instance->removeAds; }

void reportShown(const char* adType) {
  if (VarnAnalysisManager::Instance) VarnAnalysisManager::Instance->AdAnalysis(adType);
}

}  // namespace

AdmobAdListener::~AdmobAdListener() { releaseSlots(); }

void AdmobAdListener::awake() {
  instance = this;
  // Posted steps check this reference when they run; while it is empty they do nothing, so it is
  // set before any ad is requested.
  self_ = this;
  // The working ids are copies, so test mode can replace them without touching the configured gp_
  // values.
  admobAppId = gp_admobAppId;
  admobBanner = gp_admobBanner;
  admobStatic = gp_admobStatic;
  admobInterstitial = gp_admobInterstitial;
  admobRewarded = gp_admobRewarded;
  admobNativeBanner = gb_admobNativeBanner;
}

void AdmobAdListener::loadAds() {
  if (AdsManager::instance->testMode) {
    admobBanner = ads::kTestBannerUnit;
    admobStatic = ads::kTestInterstitialUnit;
    admobInterstitial = ads::kTestInterstitialUnit;
    admobRewarded = ads::kTestRewardedUnit;
  }
  // The requests wait for the queue's next drain instead of running inside the caller.
  post(&AdmobAdListener::LoadAdsNow);
}

void AdmobAdListener::LoadAdsNow() {
  // Offline nothing is requested, and this method does not try again by itself.
  if (!internetAvailable()) return;
  if (!adsRemoved()) {
    RequestBannerAd();
    RequestStaticInterstitial();
  }
  // This block does not look at adsRemoved, so rewarded videos stay on offer to players who have
  // removed ads.
  if (!AdConstants::limitAds) {
    RequestVideoInterstitial();
    if (loadRewardedAd) RequestRewardedVideo();
  }
  if (!adsRemoved()) {
    RequestNativeBannerAd();
    // Loaded ahead but kept out of sight until ShowNativeBannerAd is called.
    HideNativeBannerAd();
  }
}

// ------------------------------------------------------------------------- banners

void AdmobAdListener::RequestBannerAd() {
  // One banner view serves until releaseSlots; later calls leave it and its handler as they are.
  if (bannerView) return;
  // The size is passed to the constructor below, so it has to be settled before the view is made.
  if (isSmartBanner) adSize = ads::AdSize::smartBanner();
  bannerView = std::make_unique<ads::BannerView>(admobBanner, adSize, bannerPosition);
  // Before the load: a fast network answers before the next line would run.
  bannerView->onAdLoaded.add([this] { Banner_OnAdLoaded(); });
  bannerView->loadAd(ads::AdRequest{});
}

void AdmobAdListener::setPosition(bool isGamePlay) {
  if (bannerView) {
    bannerView->setPosition(isGamePlay ? ads::AdPosition::TopRight : ads::AdPosition::Top);
  }
}

void AdmobAdListener::ShowBannerAd() {
  if (bannerView) {
    bannerView->show();
  } else if (internetAvailable()) {
    // With no view yet, showing only starts a load. Whether the banner then stays visible is
    // decided in BannerLoadedOnMainThread.
    RequestBannerAd();
  }
}

void AdmobAdListener::HideBannerAd() {
  if (bannerView) bannerView->hide();
}

void AdmobAdListener::RequestNativeBannerAd() {
  MConstants::ISNATIVE_AD_LOADED(false);
  if (nativeBannerView) return;
  nativeBannerView = std::make_unique<ads::BannerView>(
      admobNativeBanner, ads::AdSize::mediumRectangle(), nativeBannerPosition);
  nativeBannerView->onAdLoaded.add([this] { NativeBanner_OnAdLoaded(); });
  nativeBannerView->loadAd(ads::AdRequest{});
}

void AdmobAdListener::ShowNativeBannerAd() {
  if (nativeBannerView) {
    nativeBannerView->show();
  } else if (internetAvailable()) {
    RequestNativeBannerAd();
  }
}

void AdmobAdListener::HideNativeBannerAd() {
  if (nativeBannerView) nativeBannerView->hide();
}

void AdmobAdListener::Banner_OnAdLoaded() { post(&AdmobAdListener::BannerLoadedOnMainThread); }

void AdmobAdListener::BannerLoadedOnMainThread() {
  // removeAds is read again here because it may have changed between the request and the load.
  if (!showBannerOnAwake || adsRemoved()) HideBannerAd();
}

void AdmobAdListener::NativeBanner_OnAdLoaded() {
  // Hidden before the flag is up, so the loading screen never shows it half-way. The view
  // is safe to call from here; it was made before this handler was added.
  nativeBannerView->hide();
  MConstants::ISNATIVE_AD_LOADED(true);
  engine::MainThreadQueue::post([] { engine::Debug::log("Hide ad"); });
}

// ------------------------------------------------------------------- interstitials

bool AdmobAdListener::IsStaticAdAvailAble() const {
  return interstitialStatic && interstitialStatic->isLoaded();
}

bool AdmobAdListener::IsVideoAdAvailAble() const {
  // limitAds is checked here as well, so a video loaded before the limit was set is not offered.
  return !AdConstants::limitAds && interstitialVideo && interstitialVideo->isLoaded();
}

void AdmobAdListener::RequestStaticInterstitial() {
  // The old ad must let go of its callbacks before the assignment below frees it.
  if (interstitialStatic) interstitialStatic->destroy();
  interstitialStatic = std::make_unique<ads::InterstitialAd>(admobStatic);
  watchInterstitial(*interstitialStatic);
}

void AdmobAdListener::RequestVideoInterstitial() {
  if (interstitialVideo) interstitialVideo->destroy();
  interstitialVideo = std::make_unique<ads::InterstitialAd>(admobInterstitial);
  watchInterstitial(*interstitialVideo);
}

void AdmobAdListener::watchInterstitial(ads::InterstitialAd& ad) {
  ad.onAdFailedToLoad.add([this] { Interstitial_OnAdFailedToLoad(); });
  ad.onAdLoaded.add([this] { Interstitial_OnAdLoaded(); });
  // Both interstitial slots share this close handler; staticAdOpened and videoAdOpened tell
  // ReloadAfterClose which of them was on screen.
  ad.onAdClosed.add([this] { Interstitial_OnAdClosed(); });
  ad.loadAd(ads::AdRequest{});
}

void AdmobAdListener::ShowStaticAd() {
  if (IsStaticAdAvailAble()) {
    staticAdOpened = true;  // before the show: its close may come at any moment
    interstitialStatic->show();
    reportShown("ADMOB_STATIC");
    return;
  }
  // Nothing is loaded, so the cross promotion fills the gap now and the slot is requested again
  // for the next time.
  AdsManager::instance->ShowCrossPromotion();
  if (internetAvailable()) post(&AdmobAdListener::RequestStaticInterstitial);
}

void AdmobAdListener::ShowVideoAd() {
  if (IsVideoAdAvailAble()) {
    // Set before the show for the same reason as staticAdOpened: a close that finds the flag down
    // would not reload the slot.
    videoAdOpened = true;
    interstitialVideo->show();
    reportShown("ADMOB_VIDEO");
    return;
  }
  AdsManager::instance->ShowCrossPromotion();
  // A limited device still gets the cross promotion above but requests no new video.
  if (!AdConstants::limitAds && internetAvailable()) {
    post(&AdmobAdListener::RequestVideoInterstitial);
  }
}

void AdmobAdListener::RequestIntertialVideoAd() {
  if (!MediationInitialization::Instance->isMediationInitialized) {
    // A banner that finishes loading later will be hidden, because BannerLoadedOnMainThread reads
    // this flag.
    showBannerOnAwake = false;
    InternetCheck::Instance->CheckInternetAvailablity();
    return;
  }
  // A slot that already holds a loaded ad keeps it, so repeated calls do not throw away an ad that
  // is ready.
  if (!IsVideoAdAvailAble()) RequestVideoInterstitial();
  if (!IsStaticAdAvailAble()) RequestStaticInterstitial();
}

// Reloading destroys the very ad that is making this call, so it is left to the main thread.
void AdmobAdListener::Interstitial_OnAdClosed() { post(&AdmobAdListener::ReloadAfterClose); }

void AdmobAdListener::ReloadAfterClose() {
  if (staticAdOpened) {
    // Lowered even when there is no internet. The slot then stays as it is until a later
    // ShowStaticAd finds nothing to show and requests again.
    staticAdOpened = false;
    if (internetAvailable()) post(&AdmobAdListener::RequestStaticInterstitial);
  }
  if (videoAdOpened) {
    videoAdOpened = false;
    if (!AdConstants::limitAds && internetAvailable()) {
      post(&AdmobAdListener::RequestVideoInterstitial);
    }
  }
}

// ------------------------------------------------------------------ rewarded video

void AdmobAdListener::RequestRewardedVideo() {
  if (!rewardBasedVideo) rewardBasedVideo = std::make_unique<ads::RewardedAd>(admobRewarded);
  // The same ad object is loaded again for each video, so its handlers are added once. Adding them
  // on each request would report one reward several times.
  if (!rewardBasedEventHandlersSet) {
    rewardBasedVideo->onAdLoaded.add([this] { HandleRewardBasedVideoLoaded(); });
    rewardBasedVideo->onAdFailedToLoad.add([this] { HandleRewardBasedVideoFailedToLoad(); });
    rewardBasedVideo->onAdOpening.add([this] { HandleRewardBasedVideoOpened(); });
    rewardBasedVideo->onUserEarnedReward.add([this] { HandleRewardBasedVideoRewarded(); });
    rewardBasedVideo->onAdClosed.add([this] { HandleRewardBasedVideoClosed(); });
    rewardBasedEventHandlersSet = true;
  }
  rewardBasedVideo->loadAd(ads::AdRequest{});
}

void AdmobAdListener::ShowRewardedAd() {
  if (rewardBasedVideo && rewardBasedVideo->isLoaded()) {
    rewardBasedVideo->show();
    reportShown("ADMOB_REWARDED");
    return;
  }
  // AdsManager tells the player, or settles a pending revive, while the next video is requested
  // for a later try.
  if (AdsManager::instance) AdsManager::instance->NoRewardedAdAvailable();
  if (!AdConstants::limitAds && internetAvailable()) {
    post(&AdmobAdListener::RequestRewardedVideo);
  }
}

// Runs on the network's thread. AdsManager reads the flag on its side to answer isAdReady without
// touching the ad object.
void AdmobAdListener::HandleRewardBasedVideoLoaded() { isAdmobRewardedAdLoaded = true; }

void AdmobAdListener::HandleRewardBasedVideoFailedToLoad() { isAdmobRewardedAdLoaded = false; }

void AdmobAdListener::HandleRewardBasedVideoRewarded() { post(&AdmobAdListener::GaveReward); }

void AdmobAdListener::HandleRewardBasedVideoClosed() { post(&AdmobAdListener::ClosedReward); }

void AdmobAdListener::GaveReward() {
  // Raised before the grant is reported, so the close that follows does not also report a failure.
  AdConstants::sawCompleteRewardedAd = true;
  engine::Debug::log("-------------Gave Rewards--------------");
  if (AdsManager::instance) AdsManager::instance->admobRewardedAdCallBack(true);
}

void AdmobAdListener::ClosedReward() {
  engine::Debug::log("//////////  rewarded ad closed. ");
  // A reward followed by a close reports true once and skips this branch. A close without a reward
  // reports false, and AdsManager then waits a little for a late one.
  if (!AdConstants::sawCompleteRewardedAd && AdsManager::instance) {
    AdsManager::instance->admobRewardedAdCallBack(false);
  }
  AdConstants::sawCompleteRewardedAd = false;
  // The closed video is used up, so the next one is loaded at once where the device and the
  // connection allow it.
  if (rewardBasedVideo && !AdConstants::limitAds && internetAvailable()) {
    post(&AdmobAdListener::RequestRewardedVideo);
  }
}

// ---------------------------------------------------------------------------------

void AdmobAdListener::post(void (AdmobAdListener::*step)()) {
  // The step carries its own copy of the reference and tests it when it runs, so a step still
  // queued when the adapter is destroyed does nothing.
  engine::MainThreadQueue::post([self = self_, step] {
    if (self) (self.get()->*step)();
  });
}

void AdmobAdListener::releaseSlots() {
  // Each ad lets go first, waiting for a callback in progress, so no callback runs into
  // a half-destroyed adapter.
  if (bannerView) bannerView->destroy();
  if (nativeBannerView) nativeBannerView->destroy();
  if (interstitialStatic) interstitialStatic->destroy();
  if (interstitialVideo) interstitialVideo->destroy();
  rewardBasedVideo.reset();
  // The banner and interstitial objects are freed only after all four have let go of their
  // callbacks above.
  bannerView.reset();
  nativeBannerView.reset();
  interstitialStatic.reset();
  interstitialVideo.reset();
}

}  // namespace game
