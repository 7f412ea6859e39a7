// The store's coin grants, the watched-video reward, the rating prompt and the
// more-games links.
#include <gtest/gtest.h>

#include "menu_rig.h"
#include "platform/device/application.h"

using game::SubMenuNames;
using menus_test::MenuFixture;

namespace {

// The balance starts at 500. Two clicks of 10000 put 20500 in the saved record straight away,
// while the popup shows one grant, not the sum, and the main menu reads 500 until Okay refreshes
// it. A further 25000 makes 45500.
TEST(StoreGrantsTest, CoinGrantsAddUpSaveAndReachTheCountersOnOkay) {
  MenuFixture f;
  f.open();
  f.world.click("Canvas/Store/Gold1");
  f.world.click("Canvas/Store/Gold1");
  EXPECT_EQ(f.shownPopups(), std::vector<int>{12});
  EXPECT_EQ(f.text("Canvas/Popups/CoinsPurchased/Amount"), "10000");
  EXPECT_EQ(f.savedRecord().PlayerGold, 20500);
  EXPECT_EQ(f.text("Canvas/MainMenu/Gold"), "500");
  f.world.click("Canvas/Popups/CoinsPurchased/Okay");
  EXPECT_EQ(f.text("Canvas/MainMenu/Gold"), "20500");
  f.world.click("Canvas/Store/Gold2");
  EXPECT_EQ(game::Store::instance->goldAmount, 25000);
  EXPECT_EQ(f.text("Canvas/Popups/CoinsPurchased/Amount"), "25000");
  EXPECT_EQ(f.savedRecord().PlayerGold, 45500);
}

// From 500 coins the first claim gives 575, and a second click in the same showing adds nothing.
// Showing the popup again allows one more claim, which gives 650.
TEST(StoreGrantsTest, TheVideoRewardPaysItsAmountOncePerShowing) {
  MenuFixture f;
  f.open();
  auto& congrats = *f.world.find("Canvas/Popups/Congrats")->getComponent<game::CongratsPopup>();
  congrats.Reward = 75;  // as a scene may set it
  f.menu().showSubMenu(SubMenuNames::CONGRATS_POPUP);
  EXPECT_EQ(f.text("Canvas/Popups/Congrats/Coins"), "75");
  f.world.click("Canvas/Popups/Congrats/Claim");
  f.world.click("Canvas/Popups/Congrats/Claim");
  EXPECT_EQ(f.savedRecord().PlayerGold, 575);
  f.menu().showSubMenu(SubMenuNames::CONGRATS_POPUP);  // the next watched video
  f.world.click("Canvas/Popups/Congrats/Claim");
  EXPECT_EQ(f.savedRecord().PlayerGold, 650);
  EXPECT_EQ(f.text("Canvas/MainMenu/Gold"), "500");  // not refreshed here
}

// Rate and Never both settle the question, but of the two just Rate opens the store page. Close
// leaves the question unanswered.
TEST(StoreGrantsTest, TheRatingPromptAsksTwiceAndRemembersAnAnswer) {
  struct Case {
    const char* button;
    bool done;
    bool opened;
  };
  const Case cases[] = {{"Rate", true, true}, {"Never", true, false}, {"Close", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Each case needs a fresh start: a link left over from Rate would be counted against Never,
    // which expects none.
    MenuFixture f;
    f.open();
    f.world.find("Canvas/RateUs")->setActive(true);
    EXPECT_TRUE(f.active("Canvas/RateUs/Enjoy"));
    EXPECT_FALSE(f.active("Canvas/RateUs/Rate"));
    // The answer buttons sit on the second panel, so Yes has to be clicked first to bring it out.
    f.world.click("Canvas/RateUs/Enjoy/Yes");
    EXPECT_FALSE(f.active("Canvas/RateUs/Enjoy"));
    f.world.click(std::string("Canvas/RateUs/Rate/") + c.button);
    EXPECT_FALSE(f.active("Canvas/RateUs"));
    EXPECT_EQ(f.record().isRateUSDone, c.done);
    EXPECT_FALSE(f.savedRecord().isRateUSDone);  // reaches the file with the next save
    EXPECT_EQ(engine::Application::openedUrls().size(), c.opened ? 1u : 0u);
    if (c.opened) {
      EXPECT_EQ(engine::Application::openedUrls()[0],
                "https://play.google.com/store/apps/details?id=com.example.mudwhisker");
    }
  }
}

// MoreGames() adds no link itself; the two links come from the click and the direct call. In the
// second, & and = are written as %26 and %3D and so stay part of the id value.
TEST(StoreGrantsTest, MoreGamesOpensTheOtherGamesStorePage) {
  MenuFixture f;
  f.open();
  f.menu().MoreGames();
  f.world.click("Canvas/Popups/MoreGames/Game");
  auto& panel = *f.world.find("Canvas/Popups/MoreGames")->getComponent<game::MoreGames>();
  panel.oNMoreGames("com.example.x&id=evil");  // the id cannot reshape the link
  EXPECT_EQ(engine::Application::openedUrls(),
            (std::vector<std::string>{
                "https://play.google.com/store/apps/details?id=com.example.other",
                "https://play.google.com/store/apps/details?id=com.example.x%26id%3Devil"}));
}

}  // namespace
