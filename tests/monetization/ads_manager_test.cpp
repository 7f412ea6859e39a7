// The scheduler's answers and grants, over the real adapter and the simulated network.
#include <gtest/gtest.h>

#include "ads_rig.h"
#include "content/Catalogue.h"
#include "content/ProgressPrefab.h"
#include "mission/CheckPointController.h"
#include "mission/HudMenuManager.h"
#include "mission/Timer.h"
#include "mission/VehicleSpawner.h"
#include "monetization/AdConstants.h"
#include "platform/media/audio_source.h"
#include "platform/ui/image.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"
#include "support/loopback_server.h"

using engine::testkit::World;
using game::AdsManager;
using mwtest::AdsParts;
using mwtest::LoopbackServer;
using mwtest::network;

namespace {

// Drives the scheduler through the real adapter, so a test can check both the manager's answer and
// what reached the network. ReviveTest builds its mission scene on top of this.
class AdsManagerTest : public ::testing::Test {
 protected:
  AdsParts& startOnline(const std::function<void(AdsParts&)>& configure = {}) {
    mwtest::probeAt(world, server.url());
    parts.emplace(mwtest::makeAdsObject(world, configure));
    EXPECT_TRUE(mwtest::online(world));
    return *parts;
  }
  AdsManager& manager() { return parts->manager; }
  // Interstitial and rewarded shows in the order they reached the network. Banner calls, loads and
  // hides are skipped, so an empty list means that no full-screen ad was started.
  std::vector<std::string> shows() const {
    std::vector<std::string> found;
    for (const auto& call : network().calls()) {
      if (call.rfind("show interstitial", 0) == 0 || call.rfind("show rewarded", 0) == 0) {
        found.push_back(call);
      }
    }
    return found;
  }
  // Counts reports, not panels: every ad event except the single connectivity one. Five events
  // give 4, which is two panels. An ad that was really shown would be counted too, so this suits
  // only tests where nothing loads.
  int crossPromotions() const {
    return static_cast<int>(engine::Analytics::eventsNamed("Ads_Analysis").size()) - 1;  // Net_
  }

  LoopbackServer server{LoopbackServer::status(200, "OK")};
  World world;
  std::optional<AdsParts> parts;
};

TEST(AdsManagerCasesTest, ReadinessAnswersFromLoadedAdsTheAdsOffStateAndTheInternet) {
  struct Case {
    const char* name;
    bool removeAds, staticLoaded, videoLoaded, internet;
    bool menu, gamePlay, reset;
  };
  // With ads on, the internet alone makes all three answers true. Offline, a loaded static does
  // the same, but a loaded video counts only for game play. With ads off, the menu and game-play
  // answers are false whatever is loaded, while checkResetAd still accepts loaded ads but no
  // longer the internet alone.
  const Case cases[] = {
      {"nothing loaded, online", false, false, false, true, true, true, true},
      {"nothing loaded, offline", false, false, false, false, false, false, false},
      {"static loaded, offline", false, true, false, false, true, true, true},
      {"video loaded, offline", false, false, true, false, false, true, false},
      {"ads off, all loaded", true, true, true, true, false, false, true},
      {"ads off, nothing loaded, online", true, false, false, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer probeServer(LoopbackServer::status(200, "OK"));
    World world;
    mwtest::probeAt(world, probeServer.url());
    network().setFill("gp-static", c.staticLoaded);
    network().setFill("gp-video", c.videoLoaded);
    auto p = mwtest::makeAdsObject(world);
    ASSERT_TRUE(mwtest::online(world));
    // Written after start-up on purpose. Had it been set earlier, the static slot would not have
    // been loaded and the "all loaded" row could not exist.
    p.manager.removeAds = c.removeAds;  // as the ads-off grant writes it
    // Overwrites what the probe found. No frame runs between this and the checks, so the probe
    // gets no chance to put its own answer back.
    p.probe.isInternetAvailable = c.internet;
    EXPECT_EQ(p.manager.isMenuAdReadyToShow(), c.menu);
    EXPECT_EQ(p.manager.isGamePlayAdReadyToShow(), c.gamePlay);
    EXPECT_EQ(p.manager.checkResetAd(), c.reset);
    // Holds in every row, even where checkResetAd has just said yes.
    EXPECT_FALSE(p.manager.ShowResetAd());
  }
}

TEST_F(AdsManagerTest, TheAdsOffStateComesFromTheSavedRecordAndShowsNothing) {
  // Written before the progress prefab is created, since the settings must be in place before
  // anything reads them. That is why this test does not use startOnline.
  mwtest::probeAt(world, server.url());
  game::content::Catalogue catalogue = game::content::Catalogue::embedded();
  engine::instantiate(game::content::progressPrefab(catalogue));
  // The manager takes its ads-off state from this record, so the record has to be changed before
  // the ads object is made.
  game::PlayerDataController::Instance->playerData.isRemoveAds = true;
  parts.emplace(mwtest::makeAdsObject(world));
  ASSERT_TRUE(mwtest::online(world));
  EXPECT_TRUE(manager().removeAds);
  manager().RequestBanner();
  manager().ShowHideNativeAd(true);
  manager().ShowPlacementAd();
  manager().ShowPauseAd();
  manager().showChartBoostInterstial();
  mwtest::pumpFrames(world, 3);
  EXPECT_TRUE(shows().empty());
  // The counter starts at 1, so this shows that the refused pause ad did not use up a turn.
  EXPECT_EQ(manager().staticAdCount, 1);
  EXPECT_EQ(parts->adapter.bannerView, nullptr);
  EXPECT_EQ(world.find("CrossPromotion"), nullptr);
}

TEST_F(AdsManagerTest, PauseAdsAlternateStaticAndVideoFromStatic) {
  startOnline();
  // Each ad is closed and loaded again before the next pause; otherwise the third pause would find
  // the static slot empty and the alternation could not be seen.
  for (int i = 0; i < 4; ++i) {
    manager().ShowPauseAd();
    network().finishShow();
    mwtest::pumpFrames(world, 4);  // closed, then loaded again
  }
  EXPECT_EQ(shows(), (std::vector<std::string>{
                         "show interstitial gp-static", "show interstitial gp-video",
                         "show interstitial gp-static", "show interstitial gp-video"}));
  // One step for each pause from the starting value: 1 + 4 = 5.
  EXPECT_EQ(manager().staticAdCount, 5);
}

TEST_F(AdsManagerTest, ThePlacementAdPrefersTheVideoAndFallsBackToTheStatic) {
  network().setFill("gp-video", false);
  startOnline();
  manager().ShowPlacementAd();
  EXPECT_EQ(shows(), std::vector<std::string>{"show interstitial gp-static"});
}

TEST_F(AdsManagerTest, AMenuMomentWithNothingLoadedEndsInTheCrossPromotion) {
  network().setFill(false);
  startOnline();
  ASSERT_TRUE(manager().isMenuAdReadyToShow());  // on the internet alone
  // The menu moment finds no ad to show and ends in one panel; the direct call after it makes the
  // second. Two panels with two reports each give the 4 expected below.
  manager().showChartBoostInterstial();
  manager().ShowCrossPromotion();
  EXPECT_TRUE(shows().empty());
  EXPECT_EQ(crossPromotions(), 4);  // two reports per panel
  int panels = 0;
  // Walks all loaded objects because a lookup by name cannot tell one panel from two.
  world.engine().forEachLoadedObject([&](engine::GameObject& o) {
    if (o.name() == "CrossPromotion") ++panels;
  });
  EXPECT_EQ(panels, 2);
}

TEST_F(AdsManagerTest, WithoutAVideoTheRewardedRequestShowsNothing) {
  network().setFill("gp-rewarded", false);
  startOnline();
  ASSERT_FALSE(manager().isAdReady());
  manager().ShowRewardedAdd();
  mwtest::pumpFrames(world, 3);
  EXPECT_TRUE(shows().empty());
  // The adapter was never reached, so nothing more was asked of the network.
  EXPECT_EQ(mwtest::count(network().calls(), "load rewarded gp-rewarded"), 1);
}

TEST_F(AdsManagerTest, EachCompletedVideoGrantsItsOwnKindOnce) {
  startOnline();
  auto watch = [&] {
    manager().ShowRewardedAdd();
    network().finishShow();
    mwtest::pumpFrames(world, 4);
  };
  // Both kinds are pending, but one video may pay out only one of them. The unlock wins, and the
  // revive flag is cleared with it so that it cannot claim the next video.
  AdsManager::isUnLockLevel = true;
  AdsManager::isRevive = true;  // the unlock comes first
  watch();
  EXPECT_FALSE(AdsManager::isUnLockLevel);
  EXPECT_FALSE(AdsManager::isRevive);
  AdsManager::isRevive = true;  // a revive without a HUD grants nothing, and ends
  watch();
  EXPECT_FALSE(AdsManager::isRevive);
  watch();  // the garage's coins
  // The line is logged for every completed video, including the revive that had nothing to grant,
  // so it counts rewards handled and not benefits given.
  EXPECT_EQ(mwtest::count(world.logLines(), "-------------Gave Rewards--------------"), 3);
  // The revive without a HUD must end quietly, not through a logged error.
  for (const auto& entry : world.logEntries()) {
    EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
  }
}

// A lost mission waiting on its revive offer: the HUD, the clock, the spawner with the
// vehicle away from its revive point.
class ReviveTest : public AdsManagerTest {
 protected:
  void SetUp() override {
    startOnline();
    // Components made inside the scope wake when it ends, so the HUD, checkpoint and spawner have
    // their fields filled before their own code runs.
    engine::Engine::BuildScope scope(world.engine());
    engine::GameObject& hudObject = world.scene().createObject("Hud");
    hud = &hudObject.addComponent<game::HudMenuManager>();
    hud->PlayerHealth = &hudObject.addComponent<engine::Image>();
    hud->dogAudioSource = &hudObject.addComponent<engine::AudioSource>();
    reviveMenu = &world.scene().createObject("Revive");
    resultsMenu = &world.scene().createObject("Results");
    // Starts hidden, so its becoming active is the sign that the offer was declined.
    resultsMenu->setActive(false);
    hud->reviveMenu = reviveMenu;
    hud->gameOverMenu = resultsMenu;
    world.scene().createObject("Timer").addComponent<game::Timer>();
    engine::GameObject& point = world.scene().createObject("RevivePoint");
    point.transform().setPosition({10.0f, 0.0f, 5.0f});
    world.scene()
        .createObject("CheckPoints")
        .addComponent<game::CheckPointController>()
        .resetPoint = &point;
    car = &world.scene().createObject("Car");
    world.scene().createObject("Spawner").addComponent<game::VehicleSpawner>().playerTransform =
        &car->transform();
  }
  // The step comes first so that the scene's components have run a frame before the mission is
  // lost. The revive flag must be up before the video is requested, because with no video to show
  // the offer is settled inside that call.
  void loseTheMission() {
    world.step();
    game::MConstants::isGameOver = true;
    // Game time nearly stops: one scaled second would take 1e10 unscaled ones. A wait measured in
    // game time would therefore never end within a test.
    engine::Time::setTimeScale(1e-10f);
    AdsManager::isRevive = true;
    manager().ShowRewardedAdd();
  }

  game::HudMenuManager* hud = nullptr;
  engine::GameObject* reviveMenu = nullptr;
  engine::GameObject* resultsMenu = nullptr;
  engine::GameObject* car = nullptr;
};

// The parameter says whether the reward callback comes before the close callback.
class WatchedReviveTest : public ReviveTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WatchedReviveTest, AWatchedVideoRevivesOnceAtTheRevivePoint) {
  loseTheMission();
  network().finishShow(true, GetParam());
  mwtest::pumpFrames(world, 4);
  // The revive point moves after the first revive. A second one would carry the car to x = -3, so
  // the position check below also proves that there was only one.
  engine::GameObject& elsewhere = world.scene().createObject("Elsewhere");
  elsewhere.transform().setPosition({-3.0f, 0.0f, 0.0f});
  game::CheckPointController::instance->resetPoint = &elsewhere;
  world.runFor(1.5);  // a late close changes nothing: one revive
  // The car lands 0.2 above the point's own height of 0, with x and z taken over unchanged.
  EXPECT_EQ(car->transform().position(), glm::vec3(10.0f, 0.2f, 5.0f));
  EXPECT_FALSE(AdsManager::isRevive);
  EXPECT_FALSE(game::MConstants::isGameOver);
  EXPECT_FALSE(reviveMenu->activeSelf());
  EXPECT_FALSE(resultsMenu->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ReviveTest, WithNoVideoToShowTheOfferEndsAsDeclinedAtOnce) {
  // SetUp has already loaded a video, so the flag is lowered by hand; refusing the fill now would
  // come too late.
  parts->adapter.isAdmobRewardedAdLoaded = false;  // its last load failed
  loseTheMission();
  // No frame has run since the request, so the decline must have happened within the call.
  EXPECT_TRUE(resultsMenu->activeSelf());
  EXPECT_FALSE(AdsManager::isRevive);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Bool() supplies false and true: close first, then reward first.
INSTANTIATE_TEST_SUITE_P(EitherCallbackFirst, WatchedReviveTest, ::testing::Bool());

TEST_F(ReviveTest, AVideoClosedBeforeItsRewardEndsTheOfferAsDeclined) {
  loseTheMission();
  network().finishShow(false);
  mwtest::pumpFrames(world, 4);
  EXPECT_FALSE(resultsMenu->activeSelf());  // a reward may still be on its way
  // The decline comes only after a delay, so this pumps by the wall clock until the results
  // appear, and fails if they have not within the default ten seconds.
  ASSERT_TRUE(mwtest::pumpUntil(world, [&] { return resultsMenu->activeSelf(); }));
  // Still at the origin, where it was created: a declined offer must not move the car to the
  // revive point.
  EXPECT_EQ(car->transform().position(), glm::vec3(0.0f));
  EXPECT_FALSE(AdsManager::isRevive);
  EXPECT_TRUE(resultsMenu->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
