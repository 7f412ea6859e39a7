// Promotion buttons over the real widgets: picture and store page from one game, the
// bounded search for a wide picture, and a button with nothing to promote.
#include <gtest/gtest.h>

#include <set>

#include "content/PromoWidgets.h"
#include "content/builders/Widgets.h"
#include "monetization/PromoButton.h"
#include "monetization/VarnAnalysisManager.h"
#include "platform/core/random.h"
#include "platform/testkit/world.h"
#include "promo_rig.h"

using engine::testkit::World;
using game::AdsList;
using game::PromoButton;
using mwtest::adReports;

namespace {

// The button has already made its first draw when this returns, as callers check its report and
// bundle straight away. The analytics manager and the catalogue must therefore exist before the
// call.
PromoButton& placeButton(World& world, bool wide) {
  engine::Engine::BuildScope scope(world.engine());
  engine::GameObject& canvas = game::content::addCanvas(world.scene(), "Canvas");
  return game::content::addPromoButton(canvas, "Promo", {40, 40, 200, 120}, wide);
}

TEST(PromoButtonCasesTest, PictureAndStorePageAlwaysComeFromTheSameGame) {
  struct Case {
    const char* name;
    std::vector<AdsList> games;
    bool wide;
    // Compared as a whole at the end, so a picture that never shows fails the case just like one
    // that should not show.
    std::set<std::string> pictures;  // every picture that may show
  };
  // The last case asks for a wide picture where no game has one. The button must then settle for
  // square icons instead of searching on or staying blank.
  const Case cases[] = {
      {"square icons", mwtest::mixedCatalogue(), false, {"icon/a", "icon/b", "icon/c", "icon/d"}},
      {"wide, some games have one", mwtest::mixedCatalogue(), true, {"wide/a", "wide/c"}},
      {"wide, no game has one",
       mwtest::squareOnlyCatalogue(),
       true,
       {"icon/a", "icon/b", "icon/c", "icon/d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    world.scene().createObject("Analytics").addComponent<game::VarnAnalysisManager>();
    mwtest::promotionsWith(c.games);
    PromoButton& button = placeButton(world, c.wide);
    // One report for the placed button. The repeated Setup() calls below pick new games without
    // being reports themselves.
    EXPECT_EQ(adReports(), std::vector<std::string>{"Native_Promo"});
    std::set<std::string> shown;
    // Seeds 1 to 60 make the draws the same in each run, so the set of pictures collected does not
    // vary.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      engine::Random::seed(seed);
      button.Setup();
      ASSERT_GE(button.randomIndex, 0);
      // at() throws when the index is past the end, which covers the upper bound that the ASSERT
      // above leaves open.
      const AdsList& game = c.games.at(static_cast<std::size_t>(button.randomIndex));
      const std::string& picture = button.myIconImage->sprite();
      EXPECT_EQ(button.bundleID, game.BundleId);
      // Both pictures are taken from the game at the drawn index: with index 2 only icon/c or
      // wide/c passes, although wide/a is also a valid wide picture.
      EXPECT_TRUE(picture == game.Icon || picture == game.RectangleIcon) << picture;
      shown.insert(picture);
    }
    EXPECT_EQ(shown, c.pictures);
  }
}

TEST(PromoButtonTest, ATapOpensTheGameShownAndAnotherGameFollowsTwoSecondsLater) {
  World world;
  world.scene().createObject("Analytics").addComponent<game::VarnAnalysisManager>();
  game::PromoController& catalogue = mwtest::promotionsWith(mwtest::mixedCatalogue());
  PromoButton& button = placeButton(world, false);
  world.step();  // the button starts and takes its listener
  // Copied, since the next Setup() overwrites bundleID.
  const std::string shownBundle = button.bundleID;
  world.click("Canvas/Promo");
  EXPECT_EQ(mwtest::openedUrls(), std::vector<std::string>{mwtest::storePage(shownBundle)});
  EXPECT_EQ(adReports(), (std::vector<std::string>{"Native_Promo", "Native_Promo_click"}));

  // Only one game left to draw from, so the next Setup is plain to see.
  catalogue.adsList = {{"Echo Rally", "icon/e", "", "com.example.echo", "Race it.", "4.0"}};
  // The two runs bracket the delay: at 1.9 seconds the old game must still be there, at 2.1 the
  // new one.
  world.runFor(1.9);
  EXPECT_EQ(button.bundleID, shownBundle);
  world.runFor(0.2);
  EXPECT_EQ(button.bundleID, "com.example.echo");
  EXPECT_EQ(button.myIconImage->sprite(), "icon/e");
  EXPECT_EQ(adReports().size(), 2u);  // the new game is no new enable
}

TEST(PromoButtonTest, AnEmptyCatalogueShowsNothingOpensNothingAndReportsNothing) {
  for (bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "wide" : "square");
    World world;
    world.scene().createObject("Analytics").addComponent<game::VarnAnalysisManager>();
    mwtest::promotionsWith({});
    PromoButton& button = placeButton(world, wide);
    world.step();
    EXPECT_EQ(button.bundleID, "");
    EXPECT_FALSE(button.myIconImage->enabled());
    EXPECT_FALSE(button.button->interactable());
    // A tap through the disabled button and a direct call of its handler are both tried, so the
    // handler itself must cope with an empty bundle.
    world.click("Canvas/Promo");
    button.OnButtonClick();
    // Longer than the two seconds after which a tapped button changes its game, so a delayed
    // Setup() would have run by now.
    world.runFor(2.5);
    EXPECT_TRUE(mwtest::openedUrls().empty());
    EXPECT_TRUE(adReports().empty());
  }
}

}  // namespace
