// The menus' ad moments and the rewarded-video grants, over the real ads object and the
// simulated network.
#include <gtest/gtest.h>

#include <optional>

#include "menu_rig.h"
#include "monetization/ads_rig.h"
#include "state/MConstants.h"
#include "support/loopback_server.h"

using game::AdsManager;
using game::GAME_MODES;
using game::MConstants;
using game::MenuNames;
using game::SubMenuNames;
using menus_test::MenuFixture;
using mwtest::network;

namespace {

// The menu scene with the ads object online beside it.
class MenuAdsTest : public ::testing::Test {
 protected:
  // The order matters: the network probe is pointed at the local server before the ads object
  // exists, and the tests start only once that object is online. A failed assertion here keeps the
  // test body from running.
  void SetUp() override {
    mwtest::probeAt(f.world, server.url());
    parts.emplace(mwtest::makeAdsObject(f.world));
    ASSERT_TRUE(mwtest::online(f.world));
  }
  // The level list of the main career, last unlocked 5 and 3 selected.
  void toLevels() {
    f.prepare([](game::PlayerDataSerializeable& r) {
      r.LastUnlockedLevel = 5;
      r.currentSelectLevel = 3;
    });
    f.open();
    MConstants::CurrentGameMode = GAME_MODES::LEVEL;
    f.menu().showMenu(MenuNames::ENVIORNMENT_SELECTION);
  }
  // Ends the video that is showing: true means watched to the end, false closed early. The frames
  // afterwards let the result reach the menus. A failed assertion leaves only this helper, so the
  // calling test carries on.
  void watch(bool toTheEnd = true) {
    ASSERT_TRUE(network().showing());
    network().finishShow(toTheEnd);
    mwtest::pumpFrames(f.world, 4);
  }
  int calls(const std::string& call) { return mwtest::count(network().calls(), call); }
  // Searches all loaded objects by name, so it tells none from one and also notices a second
  // panel.
  int crossPromotions() {
    int panels = 0;
    f.world.engine().forEachLoadedObject([&](engine::GameObject& o) {
      if (o.name() == "CrossPromotion") ++panels;
    });
    return panels;
  }

  // Members are destroyed in reverse order: the ads parts go before the world they were made in,
  // and the server outlives both.
  mwtest::LoopbackServer server{mwtest::LoopbackServer::status(200, "OK")};
  MenuFixture f;
  std::optional<mwtest::AdsParts> parts;
};

TEST_F(MenuAdsTest, TheMainMenuPlacesTheBannerAndShowsTheCrossPromotionHalfASecondLater) {
  // Starts the banner away from the top, so finding it there shows that the main menu moved it.
  parts->manager.setPosition(true);  // as a mission left it
  f.open();
  ASSERT_NE(parts->adapter.bannerView, nullptr);
  EXPECT_EQ(parts->adapter.bannerView->position(), engine::ads::AdPosition::Top);
  EXPECT_EQ(crossPromotions(), 0);
  f.world.runFor(0.6);
  EXPECT_EQ(crossPromotions(), 1);
  EXPECT_EQ(AdsManager::instance.get(), &parts->manager);  // the menu made no second one
}

// The notice (11) comes up with the list and the interstitial about half a second later: none
// after 0.4 s, one after 0.6 s, and by then the notice has closed.
TEST_F(MenuAdsTest, TheLevelListNoticesItsInterstitialThenShowsIt) {
  toLevels();
  EXPECT_EQ(f.shownPopups(), std::vector<int>{11});
  f.world.runFor(0.4);
  EXPECT_EQ(calls("show interstitial gp-static"), 0);
  f.world.runFor(0.2);
  EXPECT_EQ(calls("show interstitial gp-static"), 1);
  EXPECT_TRUE(f.shownPopups().empty());
}

TEST_F(MenuAdsTest, WithAdsOffTheLevelListShowsNoInterstitial) {
  // Set before the list opens, because the notice appears on opening.
  parts->manager.removeAds = true;
  toLevels();
  EXPECT_TRUE(f.shownPopups().empty());
  f.world.runFor(1.0);
  EXPECT_EQ(calls("show interstitial gp-static"), 0);
}

// Only level 6, last unlocked + 1, switches between the video badge and the lock. Level 7 keeps
// its lock whether or not a video is loaded.
TEST_F(MenuAdsTest, TheFirstLockedLevelOffersItsVideoWhileOneIsLoaded) {
  toLevels();
  for (bool loaded : {true, false}) {
    SCOPED_TRACE(loaded);
    parts->adapter.isAdmobRewardedAdLoaded = loaded;
    // The flag is changed behind the buttons' backs, so each is told to look again.
    for (const auto& level : game::LevelSelectionMenuManager::Instance->levelsList) {
      level->RefreshState();
    }
    EXPECT_EQ(f.active(menus_test::levelPath(6) + "/FreeLocked"), loaded);
    EXPECT_EQ(f.active(menus_test::levelPath(6) + "/Lock"), !loaded);
    EXPECT_TRUE(f.active(menus_test::levelPath(7) + "/Lock"));
    EXPECT_FALSE(f.active(menus_test::levelPath(7) + "/FreeLocked"));
  }
}

// Two static flags choose the reward: isUnLockLevel for a level, isRevive for a revive, and
// neither for coins. A flag is cleared when its video pays out, so it cannot colour the next one.
TEST_F(MenuAdsTest, TheThreeRewardKindsReachTheRecordAndTheSaveFile) {
  toLevels();
  f.world.runFor(1.0);  // past the list's interstitial
  // The interstitial has to be closed first, so that the show finished by watch() is the rewarded
  // one.
  network().finishShow(false);
  mwtest::pumpFrames(f.world, 4);

  // The level list's video unlocks the next level.
  f.world.click("Canvas/EnvironmentSelection/Levels/UnlockVideo");
  watch();
  EXPECT_FALSE(AdsManager::isUnLockLevel);
  EXPECT_EQ(f.savedRecord().LastUnlockedLevel, 6);
  EXPECT_EQ(f.savedRecord().currentSelectLevel, 4);
  EXPECT_FALSE(f.active(menus_test::levelPath(6) + "/Lock"));

  // The garage's video: the congratulations pop-up pays its coins.
  const int gold = f.record().PlayerGold;
  // With both flags off the video counts as the one for coins.
  AdsManager::isUnLockLevel = false;
  AdsManager::isRevive = false;
  parts->manager.ShowRewardedAdd();
  watch();
  ASSERT_EQ(f.shownPopups(), std::vector<int>{6});
  f.world.click("Canvas/Popups/Congrats/Claim");
  EXPECT_EQ(f.savedRecord().PlayerGold, gold + 50);

  // A revive granted in the menus has no HUD to reach: nothing, and the kind is spent.
  const game::PlayerDataSerializeable before = f.savedRecord();
  // The congratulations pop-up is closed first, so that an empty list below means the revive
  // opened nothing.
  f.menu().CloseSubMenu();
  AdsManager::isRevive = true;
  parts->manager.ShowRewardedAdd();
  watch();
  EXPECT_FALSE(AdsManager::isRevive);
  EXPECT_TRUE(f.shownPopups().empty());
  EXPECT_EQ(f.savedRecord(), before);
  EXPECT_EQ(f.record(), before);
}

// The reward is dropped and not kept for later: its flag is cleared although no level list was
// there to take it.
TEST_F(MenuAdsTest, AGrantWhoseScreenIsGoneGrantsNothingAndSpendsItsKind) {
  f.open();  // the main menu only: no level list awake
  AdsManager::isUnLockLevel = true;
  parts->manager.ShowRewardedAdd();
  watch();
  EXPECT_FALSE(AdsManager::isUnLockLevel);
  EXPECT_EQ(f.record().LastUnlockedLevel, 1);
  EXPECT_TRUE(f.shownPopups().empty());
  // With the menu scene gone, the coins' pop-up has nowhere to open.
  engine::SceneManager::loadScene(MConstants::Env_1);
  f.world.step();
  ASSERT_FALSE(game::MainMenuManager::Instance);
  // isUnLockLevel was spent above, so this video is for coins. The finished show must pass without
  // an error in the log.
  parts->manager.ShowRewardedAdd();
  watch();
  for (const auto& entry : f.world.logEntries()) {
    EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
  }
}

// No video is shown, so nothing spends the flag that the press has set.
TEST_F(MenuAdsTest, WithoutALoadedVideoTheUnlockOpensTheNoVideoPopUp) {
  parts->adapter.isAdmobRewardedAdLoaded = false;
  toLevels();
  f.world.runFor(1.0);
  network().finishShow(false);
  mwtest::pumpFrames(f.world, 4);
  f.world.click("Canvas/EnvironmentSelection/Levels/UnlockVideo");
  EXPECT_EQ(f.shownPopups(), std::vector<int>{10});
  EXPECT_FALSE(network().showing());
  EXPECT_TRUE(AdsManager::isUnLockLevel);
}

TEST_F(MenuAdsTest, TheLoadingScreenShowsTheNetworksPanelInPlaceOfItsOwn) {
  f.open();
  // Has to be set before the loading screen opens, since that is when it chooses between the two
  // panels.
  MConstants::ISNATIVE_AD_LOADED(true);
  f.menu().showSubMenu(SubMenuNames::LOADING);
  ASSERT_NE(parts->adapter.nativeBannerView, nullptr);
  EXPECT_TRUE(parts->adapter.nativeBannerView->visible());
  EXPECT_FALSE(f.active("Canvas/Popups/Loading/OwnAd"));
  f.menu().CloseSubMenu();
  EXPECT_FALSE(parts->adapter.nativeBannerView->visible());
}

TEST_F(MenuAdsTest, TheMoreGamesPanelStepsTheBannerAsideAndBack) {
  f.open();
  // Entering the menu may already have shown the banner, so only the difference is checked:
  // opening and closing the panel adds exactly one show.
  const int before = calls("show banner gp-banner");
  f.menu().MoreGames();
  f.menu().CloseSubMenu();
  EXPECT_EQ(calls("show banner gp-banner"), before + 1);
}

}  // namespace
