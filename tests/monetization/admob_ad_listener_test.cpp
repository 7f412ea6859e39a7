// The adapter over the simulated network: what start-up loads, how slots are shown and
// reloaded, and how a rewarded video's two callbacks reach the main thread.
#include <gtest/gtest.h>

#include "ads_rig.h"
#include "monetization/AdConstants.h"
#include "state/MConstants.h"
#include "support/loopback_server.h"

using engine::testkit::World;
using game::AdConstants;
using game::AdsManager;
using mwtest::AdsParts;
using mwtest::LoopbackServer;
using mwtest::network;

namespace {

namespace ads = engine::ads;

// Keeps start-up and load calls in their recorded order and drops shows and hides. rfind with
// position 0 matches only at the start, so it works as a starts-with test.
std::vector<std::string> loadsOf(const std::vector<std::string>& calls) {
  std::vector<std::string> loads;
  for (const auto& call : calls) {
    if (call == "initialize" || call.rfind("load ", 0) == 0) loads.push_back(call);
  }
  return loads;
}

// Ad reports in the order sent. Values starting with "Net_" arrive under the same event name and
// are left out, so tests can compare the whole list or take its last entry as the latest ad.
std::vector<std::string> adValues() {
  std::vector<std::string> values;
  for (const auto& event : engine::Analytics::eventsNamed("Ads_Analysis")) {
    const std::string* value = event.parameter("1.0.0");
    if (value && value->rfind("Net_", 0) != 0) values.push_back(*value);
  }
  return values;
}

// Counts whole lines that are equal to the text, so odd spacing and trailing blanks in the
// expected strings matter.
int logCount(const World& world, const std::string& line) {
  return mwtest::count(world.logLines(), line);
}

// Members are destroyed in reverse order: the references in parts go first, then the world they
// point into, and the server last, so it can still answer while the world exists. Network fills
// and adapters are set before startOnline, because start-up issues the first loads.
class AdapterTest : public ::testing::Test {
 protected:
  // The probe address has to be written before the ads object is made. The online check is an
  // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
  AdsParts& startOnline(const std::function<void(AdsParts&)>& configure = {}) {
    mwtest::probeAt(world, server.url());
    parts.emplace(mwtest::makeAdsObject(world, configure));
    EXPECT_TRUE(mwtest::online(world));
    return *parts;
  }
  game::AdmobAdListener& adapter() { return parts->adapter; }

  LoopbackServer server{LoopbackServer::status(200, "OK")};
  World world;
  // AdsParts is made of references, so it cannot exist until the ads object does; optional delays
  // it until startOnline.
  std::optional<AdsParts> parts;
};

TEST(AdapterCasesTest, StartUpLoadsTheSlotsInOrderWithTheirIds) {
  struct Case {
    const char* name;
    bool removeAds, limitAds, testMode;
    std::vector<std::string> loads;
  };
  const std::string banner = ads::kTestBannerUnit, inter = ads::kTestInterstitialUnit,
                    rewarded = ads::kTestRewardedUnit;
  // Turning ads off drops both banners and the static interstitial but keeps the video and the
  // rewarded ad. A weak device does the reverse and drops those two. Test mode swaps the ids of
  // four slots, while the native banner keeps its own.
  const Case cases[] = {
      {"as configured",
       false,
       false,
       false,
       {"initialize", "load banner gp-banner", "load interstitial gp-static",
        "load interstitial gp-video", "load rewarded gp-rewarded", "load banner gp-native"}},
      {"ads off",
       true,
       false,
       false,
       {"initialize", "load interstitial gp-video", "load rewarded gp-rewarded"}},
      {"weak device",
       false,
       true,
       false,
       {"initialize", "load banner gp-banner", "load interstitial gp-static",
        "load banner gp-native"}},
      {"test units",
       false,
       false,
       true,
       {"initialize", "load banner " + banner, "load interstitial " + inter,
        "load interstitial " + inter, "load rewarded " + rewarded, "load banner gp-native"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer probeServer(LoopbackServer::status(200, "OK"));
    World caseWorld;
    mwtest::probeAt(caseWorld, probeServer.url());
    // The flag is static, so every row writes it, including the false ones, before the ads object
    // wakes and decides what to load.
    AdConstants::limitAds = c.limitAds;
    auto p = mwtest::makeAdsObject(caseWorld, [&](AdsParts& made) {
      made.manager.removeAds = c.removeAds;
      made.manager.testMode = c.testMode;
    });
    ASSERT_TRUE(mwtest::online(caseWorld));
    EXPECT_EQ(loadsOf(network().calls()), c.loads);
    EXPECT_EQ(p.adapter.bannerView != nullptr, !c.removeAds);
    EXPECT_EQ(p.adapter.rewardBasedVideo != nullptr, !c.limitAds);
    EXPECT_EQ(p.adapter.isAdmobRewardedAdLoaded.load(), !c.limitAds);
    // With ads off the native banner is not loaded, so there is nothing to check for that row.
    if (p.adapter.nativeBannerView) {
      // Loaded hidden: hidden at once and again when the load lands.
      EXPECT_EQ(mwtest::count(network().calls(), "hide banner gp-native"), 2);
      EXPECT_FALSE(p.adapter.nativeBannerView->visible());
      EXPECT_TRUE(game::MConstants::ISNATIVE_AD_LOADED());
      EXPECT_EQ(logCount(caseWorld, "Hide ad"), 1);
    }
  }
}

TEST(AdapterCasesTest, LoadingWaitsForAReadyMediationAdapter) {
  struct Case {
    const char* name;
    bool initialise;
    std::vector<ads::AdapterStatus> adapters;
    std::vector<std::string> logged;
    bool loads;
  };
  // One ready adapter is enough: Slow may stay unready as long as Fast is ready. The last row
  // never initialises, so the same unready Slow does not hold the loads back.
  const Case cases[] = {
      {"one of two ready",
       true,
       {{"Slow", false}, {"Fast", true}},
       {"Adapter: Slow not ready.", "Adapter: Fast  ready."},
       true},
      {"none ready", true, {{"Slow", false}}, {"Adapter: Slow not ready."}, false},
      {"without mediation", false, {{"Slow", false}}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer probeServer(LoopbackServer::status(200, "OK"));
    World caseWorld;
    mwtest::probeAt(caseWorld, probeServer.url());
    network().setAdapters(c.adapters);
    auto p = mwtest::makeAdsObject(caseWorld, [&](AdsParts& made) {
      made.mediation.shouldInitializeMediation = c.initialise;
    });
    ASSERT_TRUE(mwtest::online(caseWorld));
    for (const auto& line : c.logged) EXPECT_TRUE(caseWorld.logContains(line)) << line;
    // Without mediation this stays false even though the ads load, so the flag alone does not tell
    // whether loading may start.
    EXPECT_EQ(p.mediation.isMediationInitialized, c.initialise && c.loads);
    EXPECT_EQ(mwtest::count(network().calls(), "initialize"), c.initialise ? 1 : 0);
    EXPECT_EQ(mwtest::count(network().calls(), "load rewarded gp-rewarded"), c.loads ? 1 : 0);
    EXPECT_EQ(logCount(caseWorld, "------Admob Initialized Successful------"), c.loads ? 1 : 0);
  }
}

TEST(AdapterCasesTest, ABannerLoadedOnAFastNetworkHidesWhenItShould) {
  for (bool showOnAwake : {true, false}) {
    SCOPED_TRACE(showOnAwake);
    LoopbackServer probeServer(LoopbackServer::status(200, "OK"));
    World caseWorld;
    mwtest::probeAt(caseWorld, probeServer.url());
    auto p = mwtest::makeAdsObject(
        caseWorld, [&](AdsParts& made) { made.adapter.showBannerOnAwake = showOnAwake; });
    ASSERT_TRUE(mwtest::online(caseWorld));
    ASSERT_TRUE(p.adapter.bannerView);
    EXPECT_EQ(p.adapter.bannerView->visible(), showOnAwake);
    // A second handler here would run the load reaction twice for one banner.
    EXPECT_EQ(p.adapter.bannerView->onAdLoaded.size(), 1u);
    // Asking again changes nothing: the banner is made once.
    p.adapter.RequestBannerAd();
    EXPECT_EQ(mwtest::count(network().calls(), "load banner gp-banner"), 1);
  }
}

TEST_F(AdapterTest, AnInterstitialIsLoadedAgainAfterItCloses) {
  startOnline();
  struct Case {
    const char* name;
    // A pointer to member lets one loop drive both slots; it is called below through the adapter
    // with the .* operator.
    void (game::AdmobAdListener::*show)();
    std::string unit;
    const char* reported;
  };
  const Case cases[] = {
      {"static", &game::AdmobAdListener::ShowStaticAd, "gp-static", "ADMOB_STATIC"},
      {"video", &game::AdmobAdListener::ShowVideoAd, "gp-video", "ADMOB_VIDEO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Start-up has already loaded this slot once, so the reload is measured against a count taken
    // just before the show.
    int loadsBefore = mwtest::count(network().calls(), "load interstitial " + c.unit);
    (adapter().*c.show)();
    EXPECT_TRUE(network().showing());
    EXPECT_EQ(adValues().back(), c.reported);
    // Either flag will do here; the check is that one is up during the show and both are down
    // after the close.
    EXPECT_TRUE(adapter().staticAdOpened || adapter().videoAdOpened);
    network().finishShow();
    mwtest::pumpFrames(world, 4);
    EXPECT_FALSE(adapter().staticAdOpened || adapter().videoAdOpened);
    EXPECT_EQ(mwtest::count(network().calls(), "load interstitial " + c.unit), loadsBefore + 1);
  }
  EXPECT_TRUE(adapter().IsStaticAdAvailAble());
  EXPECT_TRUE(adapter().IsVideoAdAvailAble());
  // The slots are banner, static, video, rewarded and native. Both interstitials have been loaded
  // again by now, so a total still at five means that no old ad object was left behind.
  EXPECT_EQ(network().liveAdObjects(), 5);  // one ad object per slot
  EXPECT_EQ(adapter().interstitialStatic->onAdClosed.size(), 1u);
}

TEST_F(AdapterTest, AnUnloadedInterstitialShowsTheCrossPromotionAndAsksOnce) {
  // Set before start-up, so that the slot's very first load already fails.
  network().setFill("gp-static", false);
  startOnline();
  ASSERT_FALSE(adapter().IsStaticAdAvailAble());
  int loadsBefore = mwtest::count(network().calls(), "load interstitial gp-static");
  adapter().ShowStaticAd();
  EXPECT_FALSE(network().showing());
  EXPECT_NE(world.find("CrossPromotion"), nullptr);
  // One panel sends two reports, so the pair stands for a single cross promotion.
  EXPECT_EQ(adValues(), (std::vector<std::string>{"Cross_Promo", "Cross_Promo"}));
  mwtest::pumpFrames(world, 6);
  // The fill is still refused, so the new load fails too. The six frames show that a failure does
  // not set off another request: the count rises by one and stays there.
  EXPECT_EQ(mwtest::count(network().calls(), "load interstitial gp-static"), loadsBefore + 1);
  EXPECT_FALSE(adapter().staticAdOpened);
}

TEST_F(AdapterTest, OnAWeakDeviceTheVideoAlwaysFallsBackAndIsNeverAsked) {
  startOnline();
  AdConstants::limitAds = true;  // set after the video slot had loaded
  // Proves that the fallback below comes from the flag and not from an empty slot.
  ASSERT_TRUE(adapter().interstitialVideo->isLoaded());
  adapter().ShowVideoAd();
  mwtest::pumpFrames(world, 4);
  EXPECT_FALSE(network().showing());
  EXPECT_EQ(adValues(), (std::vector<std::string>{"Cross_Promo", "Cross_Promo"}));
  // The one load is the start-up one; falling back on a weak device does not request another.
  EXPECT_EQ(mwtest::count(network().calls(), "load interstitial gp-video"), 1);
}

TEST(AdapterCasesTest, AWatchedVideoIsGrantedOnceNextFrameWhicheverCallbackComesFirst) {
  for (bool rewardFirst : {true, false}) {
    SCOPED_TRACE(rewardFirst ? "reward first" : "close first");
    LoopbackServer probeServer(LoopbackServer::status(200, "OK"));
    World caseWorld;
    mwtest::probeAt(caseWorld, probeServer.url());
    auto p = mwtest::makeAdsObject(caseWorld);
    ASSERT_TRUE(mwtest::online(caseWorld));
    // Marks the level unlock as the pending reward. The grant clears it, which makes it the sign
    // of when the grant happens.
    AdsManager::isUnLockLevel = true;
    p.manager.ShowRewardedAdd();
    EXPECT_EQ(adValues().back(), "ADMOB_REWARDED");
    network().finishShow(true, rewardFirst);
    // Delivers the network's callbacks without running a frame. The flag must survive this, or the
    // reward would have been granted inside a callback instead of on the main thread.
    network().flush();
    EXPECT_TRUE(AdsManager::isUnLockLevel);  // the grant waits for the main thread
    caseWorld.step();
    EXPECT_FALSE(AdsManager::isUnLockLevel);
    mwtest::pumpFrames(caseWorld, 4);
    EXPECT_EQ(logCount(caseWorld, "-------------Gave Rewards--------------"), 1);
    EXPECT_EQ(logCount(caseWorld, "//////////  rewarded ad closed. "), 1);
    // One load from start-up and one after the close, in either callback order.
    EXPECT_EQ(mwtest::count(network().calls(), "load rewarded gp-rewarded"), 2);
    EXPECT_TRUE(p.adapter.isAdmobRewardedAdLoaded);
    // The reload must not subscribe again. With two handlers the next video would report its
    // reward twice.
    EXPECT_EQ(p.adapter.rewardBasedVideo->onUserEarnedReward.size(), 1u);
    EXPECT_EQ(p.adapter.rewardBasedVideo->onAdClosed.size(), 1u);
  }
}

TEST_F(AdapterTest, AVideoClosedEarlyGrantsNothingAndIsLoadedAgain) {
  startOnline();
  AdsManager::isRevive = true;
  parts->manager.ShowRewardedAdd();
  // Closes the video without an earned reward, so only the close callback has anything to act on.
  network().finishShow(false);
  mwtest::pumpFrames(world, 4);
  EXPECT_EQ(logCount(world, "-------------Gave Rewards--------------"), 0);
  EXPECT_TRUE(AdsManager::isRevive);  // no revive offer here to end
  EXPECT_FALSE(AdConstants::sawCompleteRewardedAd);
  EXPECT_EQ(mwtest::count(network().calls(), "load rewarded gp-rewarded"), 2);
}

TEST_F(AdapterTest, ARewardedVideoThatFailedToLoadIsAskedForWhenShown) {
  network().setFill("gp-rewarded", false);
  startOnline();
  EXPECT_FALSE(adapter().isAdmobRewardedAdLoaded);
  adapter().ShowRewardedAd();
  mwtest::pumpFrames(world, 4);
  EXPECT_FALSE(network().showing());
  // The second request comes from the show call itself: with nothing loaded, it asks for a video
  // instead of showing one.
  EXPECT_EQ(mwtest::count(network().calls(), "load rewarded gp-rewarded"), 2);
  EXPECT_EQ(adapter().rewardBasedVideo->onAdLoaded.size(), 1u);
}

TEST_F(AdapterTest, BeforeMediationIsReadyAnInterstitialRequestProbesAgain) {
  network().setAdapters({{"Slow", false}});
  startOnline();
  // The probe has already asked at least once to get online, so only a rise above this count
  // proves a new request.
  int requests = server.requests();
  adapter().RequestIntertialVideoAd();
  EXPECT_FALSE(adapter().showBannerOnAwake);
  // The server answers in real time, so this waits by the wall clock instead of for a fixed number
  // of frames.
  ASSERT_TRUE(mwtest::pumpUntil(world, [&] { return server.requests() > requests; }));
  // A repeated probe alone must not start the loads: no adapter is ready, so the network has still
  // seen only the initialisation.
  EXPECT_EQ(loadsOf(network().calls()), std::vector<std::string>{"initialize"});
}

TEST_F(AdapterTest, BannersMoveForPlayAndTheMediumRectangleShowsOnRequest) {
  startOnline();
  parts->manager.setPosition(true);
  EXPECT_EQ(adapter().bannerView->position(), ads::AdPosition::TopRight);
  parts->manager.setPosition(false);
  EXPECT_EQ(adapter().bannerView->position(), ads::AdPosition::Top);
  // The native banner was loaded hidden at start-up, so showing it only changes its visibility.
  parts->manager.ShowHideNativeAd(true);
  EXPECT_TRUE(adapter().nativeBannerView->visible());
  parts->manager.ShowHideNativeAd(false);
  EXPECT_FALSE(adapter().nativeBannerView->visible());
}

}  // namespace
