// The cross-promotion panel, alone and as the fallback of an interstitial that is not
// loaded, over the real prefab and the simulated ad network.
#include <gtest/gtest.h>

#include <set>

#include "ads_rig.h"
#include "content/AdsPrefab.h"
#include "content/CrossPromotionPrefab.h"
#include "monetization/CrossPromotion.h"
#include "monetization/VarnAnalysisManager.h"
#include "promo_rig.h"
#include "support/loopback_server.h"

using engine::testkit::World;
using game::AdsList;
using game::CrossPromotion;
using mwtest::adReports;
using mwtest::network;

namespace {

constexpr const char* kInstall = "CrossPromotion/Backdrop/Window/Install";
constexpr const char* kClose = "CrossPromotion/Backdrop/Window/Close";

// Looks through all loaded objects instead of one scene, so a panel counts wherever it was placed.
// The tests step the world after closing a panel before they expect zero.
int panelsIn(World& world) {
  int panels = 0;
  world.engine().forEachLoadedObject([&](engine::GameObject& o) {
    if (o.getComponent<CrossPromotion>()) ++panels;
  });
  return panels;
}

// Every widget of the panel shows the game it drew.
void expectShows(const CrossPromotion& panel, const AdsList& game) {
  EXPECT_EQ(panel.bundleID, game.BundleId);
  EXPECT_EQ(panel.myIconImage->sprite(), game.Icon);
  EXPECT_EQ(panel.rectangleImage->sprite(), game.RectangleIcon);
  // A game without a wide picture switches the widget off: game 1 of the mixed catalogue has an
  // empty RectangleIcon, so enabled() must be false there.
  EXPECT_EQ(panel.rectangleImage->enabled(), !game.RectangleIcon.empty());
  EXPECT_EQ(panel.gameName->text(), game.Name);
  EXPECT_EQ(panel.punchLine->text(), game.PunchLine);
  EXPECT_EQ(panel.rating->text(), game.Rating);
}

// The panel has drawn its game by the time this returns, since callers read randomIndex and
// bundleID at once. The catalogue therefore has to be in place before the call.
CrossPromotion& open() {
  return *engine::instantiate(game::content::crossPromotionPrefab()).getComponent<CrossPromotion>();
}

class CrossPromotionTest : public ::testing::Test {
 protected:
  // Members are built before the constructor body runs, so the world is ready here. Ad reports
  // pass through this manager to the engine's events, where adReports() reads them.
  CrossPromotionTest() {
    world.scene().createObject("Analytics").addComponent<game::VarnAnalysisManager>();
  }

  World world{7};
};

TEST_F(CrossPromotionTest, APanelShowsOneRandomGameWhole) {
  const auto games = mwtest::mixedCatalogue();
  mwtest::promotionsWith(games);
  std::set<int> drawn;
  // With four games and even draws, the chance that 40 panels leave one out is about 4 * 0.75^40,
  // or 0.00004.
  for (int i = 0; i < 40; ++i) {
    CrossPromotion& panel = open();
    ASSERT_GE(panel.randomIndex, 0);
    ASSERT_LT(panel.randomIndex, static_cast<int>(games.size()));
    // The whole panel is compared with the one game at the drawn index, so widgets that mixed two
    // games would fail.
    expectShows(panel, games[static_cast<std::size_t>(panel.randomIndex)]);
    drawn.insert(panel.randomIndex);
    panel.OnClose();
  }
  EXPECT_EQ(drawn.size(), games.size());  // every game gets its turn
  // The loop never steps, so this one step has to clear all 40 closed panels.
  world.step();
  EXPECT_EQ(panelsIn(world), 0);
  EXPECT_TRUE(mwtest::openedUrls().empty());
}

TEST_F(CrossPromotionTest, InstallOpensTheStorePageOfTheGameShownThenCloses) {
  mwtest::promotionsWith(mwtest::mixedCatalogue());
  CrossPromotion& panel = open();
  // Copied by value, because the panel is gone after the step.
  const std::string bundle = panel.bundleID;
  world.click(kInstall);
  world.click(kInstall);  // twice within the frame it closes in
  // The second click must add neither a page nor a report, hence exactly one of each.
  EXPECT_EQ(mwtest::openedUrls(), std::vector<std::string>{mwtest::storePage(bundle)});
  EXPECT_EQ(adReports(), std::vector<std::string>{"Cross_Promo_Click"});
  world.step();
  EXPECT_EQ(panelsIn(world), 0);
}

TEST_F(CrossPromotionTest, CloseOpensNothingAndReportsNothing) {
  mwtest::promotionsWith(mwtest::mixedCatalogue());
  open();
  world.click(kClose);
  world.step();
  EXPECT_EQ(panelsIn(world), 0);
  EXPECT_TRUE(mwtest::openedUrls().empty());
  EXPECT_TRUE(adReports().empty());
}

TEST(CrossPromotionCasesTest, WithNothingToPromoteNoPanelShowsAndNoneIsReported) {
  // The cases differ in whether a PromoController exists with no games or is absent altogether.
  // The panel has to cope with both.
  struct Case {
    const char* name;
    bool catalogueObject;
  };
  for (const Case c : {Case{"empty catalogue", true}, Case{"no catalogue at all", false}}) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so opened pages and reports start empty.
    World world;
    world.scene().createObject("Analytics").addComponent<game::VarnAnalysisManager>();
    if (c.catalogueObject) mwtest::promotionsWith({});
    auto& manager = world.scene().createObject("Ads").addComponent<game::AdsManager>();
    manager.CrossPromotionTemplate = game::content::crossPromotionPrefab();
    // First the route through the ads manager, then a panel opened directly. The empty report list
    // further down covers both, so the manager may not report a panel that had nothing to show.
    manager.ShowCrossPromotion();
    CrossPromotion& panel = open();
    EXPECT_EQ(panel.bundleID, "");
    panel.OnInstallClick();  // even if tapped before it goes, it opens nothing
    world.step();
    EXPECT_EQ(panelsIn(world), 0);
    EXPECT_TRUE(adReports().empty());
    EXPECT_TRUE(mwtest::openedUrls().empty());
  }
}

// The ads object as the menu makes it, with nothing to fill its slots: a menu moment
// that finds the internet but no interstitial ends in a panel showing a real game.
TEST(CrossPromotionFallbackTest, AnUnloadedInterstitialBringsUpThePanelOfTheStudiosGames) {
  // Declared before the world and so destroyed after it: the probe's server is there for as long
  // as the world can ask it.
  mwtest::LoopbackServer server(mwtest::LoopbackServer::status(200, "OK"));
  World world(3);
  mwtest::probeAt(world, server.url());
  // Set before the ads object exists, so that none of its loads can succeed, the first ones
  // included.
  network().setFill(false);
  const auto promotions = game::content::Promotions::embedded();
  engine::instantiate(promotions.prefab());
  {
    // The inner braces end this scope before the world is run to wait for the probe.
    engine::Engine::BuildScope scope(world.engine());
    world.scene().createObject("Analytics").addComponent<game::VarnAnalysisManager>();
    engine::instantiate(game::content::adsPrefab(
        game::content::AdsDef::fromSettings(game::content::crossPromotionPrefab())));
  }
  // The fallback is wanted with the internet present, so the probe must have succeeded before the
  // ad is asked for.
  ASSERT_TRUE(mwtest::online(world));
  game::AdsManager& manager = *game::AdsManager::instance;
  ASSERT_TRUE(manager.isMenuAdReadyToShow());
  const std::string staticUnit = game::AdmobAdListener::instance->admobStatic;
  // Loads of this unit may already have been requested by now, so the later check compares with
  // this count instead of a fixed number.
  const int loadsBefore = mwtest::count(network().calls(), "load interstitial " + staticUnit);

  manager.showChartBoostInterstial();
  // The network plays nothing, so the panel found next is the only thing the call brought up.
  EXPECT_FALSE(network().showing());
  ASSERT_EQ(panelsIn(world), 1);
  auto* panel = world.find("CrossPromotion")->getComponent<CrossPromotion>();
  expectShows(*panel, promotions.games.at(static_cast<std::size_t>(panel->randomIndex)));
  // There are two equal reports beside a single panel, so the number of reports is not the number
  // of panels.
  EXPECT_EQ(adReports(), (std::vector<std::string>{"Cross_Promo", "Cross_Promo"}));
  // The frames give the missed interstitial time to be requested again. The count then has to be
  // exactly one higher, so repeated requests would fail too.
  mwtest::pumpFrames(world, 4);
  EXPECT_EQ(mwtest::count(network().calls(), "load interstitial " + staticUnit), loadsBefore + 1);

  const std::string bundle = panel->bundleID;
  world.click(kInstall);
  world.step();
  EXPECT_EQ(panelsIn(world), 0);
  EXPECT_EQ(mwtest::openedUrls(), std::vector<std::string>{mwtest::storePage(bundle)});
}

}  // namespace
