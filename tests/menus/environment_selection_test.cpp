// Environment buttons, their badges, the unlock and shortfall pop-ups, and a save from
// before the third environment.
#include <gtest/gtest.h>

#include "menu_rig.h"
#include "menus/OutOfCashMenu.h"

using game::MConstants;
using game::MenuNames;
using menus_test::environmentPath;
using menus_test::MenuFixture;

namespace {

// The level list's own menu, entered as from the mode choice.
MenuFixture& toEnvironments(MenuFixture& f) {
  // The fixture is returned so that a click can be chained straight on.
  f.open();
  f.menu().showMenu(MenuNames::ENVIORNMENT_SELECTION);
  return f;
}

TEST(EnvironmentSelectionTest, TheBadgesShowPricesAndOpenEnvironments) {
  MenuFixture f;
  // Only the lock is changed. The third badge must still show 5000, so price and lock are read
  // separately.
  f.prepare([](game::PlayerDataSerializeable& r) { r.envioronmentList[2].isLocked = false; });
  toEnvironments(f);
  const bool locked[] = {false, true, false};
  const char* prices[] = {"0", "2500", "5000"};
  for (int id = 1; id <= 3; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(f.active(environmentPath(id) + "/Lock"), locked[id - 1]);
    EXPECT_EQ(f.text(environmentPath(id) + "/Price"), prices[id - 1]);
  }
}

// The two cases sit on either side of the price: 2500 coins cover it exactly and bring up pop-up
// 4, the unlock offer, while 2499 are one short and bring up pop-up 3.
TEST(EnvironmentSelectionTest, ALockedEnvironmentOffersItsUnlockOnlyWhenTheCoinsCoverIt) {
  struct Case {
    int coins;
    int popup;
  };
  for (const Case& c : {Case{2500, 4}, Case{2499, 3}}) {
    SCOPED_TRACE(c.coins);
    MenuFixture f;
    f.prepare([&](game::PlayerDataSerializeable& r) { r.PlayerGold = c.coins; });
    // The flag is static and outlives each fixture. Setting it to true first means the shortfall
    // case passes only if the click really clears it.
    game::OutOfCashMenu::isCarBuy = true;
    toEnvironments(f).world.click(environmentPath(2));
    EXPECT_EQ(f.shownPopups(), std::vector<int>{c.popup});
    // The click selects the environment even though it is still locked.
    EXPECT_EQ(f.record().CurrentEnvironment, 2);
    if (c.popup == 4) {
      EXPECT_EQ(f.text("Canvas/Popups/EnvUnlock/Price"), "2500");
    } else {
      EXPECT_FALSE(game::OutOfCashMenu::isCarBuy);
    }
    // An open environment would load at the end of this frame. Staying in the test scene with the
    // same coins shows that the click alone neither loads nor pays.
    f.world.step();
    EXPECT_EQ(f.sceneName(), "test");
    EXPECT_EQ(f.record().PlayerGold, c.coins);
  }
}

TEST(EnvironmentSelectionTest, AnOpenEnvironmentLoadsAtTheEndOfTheFrame) {
  MenuFixture f;
  toEnvironments(f).world.click(environmentPath(1));
  // Pop-up 5 is up straight after the click, but the scene changes only with the step further
  // down.
  EXPECT_EQ(f.shownPopups(), std::vector<int>{5});
  auto events = engine::Analytics::eventsNamed("SelectEnviroment");
  // Stops here if the event is missing, since the next line indexes into the list.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(*events[0].parameter("Enviroment"), "1");
  f.world.step();
  EXPECT_EQ(f.sceneName(), MConstants::Env_1);
}

TEST(EnvironmentSelectionTest, UnlockingPaysOnceSavesAndLoadsAtOnce) {
  MenuFixture f;
  // Enough for one payment only: 6000 less 5000 leaves 1000.
  f.prepare([](game::PlayerDataSerializeable& r) { r.PlayerGold = 6000; });
  toEnvironments(f).world.click(environmentPath(3));
  ASSERT_EQ(f.shownPopups(), std::vector<int>{4});
  f.world.click("Canvas/Popups/EnvUnlock/Confirm");
  // The pop-up again before the scene has gone: a second confirm pays nothing.
  f.menu().showSubMenu(game::SubMenuNames::ENV_UNLOCK_POPUP);
  f.world.click("Canvas/Popups/EnvUnlock/Confirm");
  EXPECT_EQ(f.record().PlayerGold, 1000);
  EXPECT_EQ(f.text("Canvas/MainMenu/Gold"), "1000");
  // Read from the file before any frame is stepped, so the save must come from the confirm itself
  // and not from the scene change.
  const game::PlayerDataSerializeable saved = f.savedRecord();
  EXPECT_EQ(saved.PlayerGold, 1000);
  EXPECT_FALSE(saved.envioronmentList[2].isLocked);
  std::vector<std::string> names;
  // Comparing the whole filtered list, in order, also shows that the second confirm reported no
  // further event.
  for (const auto& event : f.world.analyticsEvents()) {
    if (event.name.find("Enviroment") != std::string::npos) names.push_back(event.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"SelectEnviroment", "UnlockEnviroment"}));
  f.world.step();
  EXPECT_EQ(f.sceneName(), MConstants::Env_3);
}

TEST(EnvironmentSelectionTest, ASaveFromBeforeTheThirdEnvironmentKeepsItLockedAndUsesTheOthers) {
  MenuFixture f;
  {
    // The save an older build wrote: two environments.
    game::PlayerDataSerializeable old;
    old.PlayerGold = 9000;
    // The vehicles are filled in from the catalogue, so the environment list is the only part of
    // this save that falls short.
    for (const auto& car : game::content::Catalogue::embedded().vehicles) old.CarsList.add(car);
    old.envioronmentList.add({1, 0, false});
    old.envioronmentList.add({2, 2500, true});
    std::vector<std::uint8_t> bytes = game::encodeSave(old);
    // The temporary stream closes with this statement, so the file is complete before the menu is
    // opened on it.
    std::ofstream(f.world.dataDir() / "GameState.Gd", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  toEnvironments(f);
  ASSERT_EQ(f.record().envioronmentList.size(), 2u);
  EXPECT_TRUE(f.active(environmentPath(3) + "/Lock"));
  EXPECT_EQ(f.text(environmentPath(3) + "/Price"), "-");
  EXPECT_TRUE(f.world.logContains("no environment 3 (2 saved)"));

  // Two ways in are tried: the button itself, then the pop-up forced open with environment 3
  // selected by hand. The 9000 coins would cover 5000, so a lack of money cannot be what stops it.
  f.world.click(environmentPath(3));
  f.record().CurrentEnvironment = 3;
  f.menu().showSubMenu(game::SubMenuNames::ENV_UNLOCK_POPUP);
  f.world.click("Canvas/Popups/EnvUnlock/Confirm");
  f.world.step();
  EXPECT_EQ(f.sceneName(), "test");
  EXPECT_EQ(f.record().PlayerGold, 9000);
  EXPECT_EQ(f.events("SelectEnviroment"), 0);

  // The same session goes on to show that the missing entry does not block the others: 9000 less
  // 2500 leaves 6500 in the save.
  f.world.click(environmentPath(2));
  EXPECT_EQ(f.shownPopups(), std::vector<int>{4});
  f.world.click("Canvas/Popups/EnvUnlock/Confirm");
  f.world.step();
  EXPECT_EQ(f.sceneName(), MConstants::Env_2);
  EXPECT_EQ(f.savedRecord().PlayerGold, 6500);
}

}  // namespace
