/*
 * Checks the amounts that the out-of-cash, vehicle unlock and upgrade pop-ups write when they
 * open. A test changes the live record first, and the out-of-cash tests also set static flags that
 * choose which price is meant. showSubMenu then opens the pop-up, and the texts are read straight
 * after it with no frame between, so the set-up has to come before the opening.
 */
#include <gtest/gtest.h>

#include "menus/garage_scene.h"

using game::OutOfCashMenu;
using game::SubMenuNames;
using menus_test::FullGarage;

namespace {

// `required` is the price less the balance and `total` is the balance, both as the text on screen.
// `setUp` changes the live record before the pop-up opens.
struct ShortfallCase {
  const char* name;
  bool isCarBuy;
  bool isCarUpgrade;
  std::function<void(game::PlayerDataSerializeable&)> setUp;
  const char* required;
  const char* total;
};

TEST(OutOfCashMenuTest, ShowsWhatIsMissingAndTheBalanceItIsMissingFrom) {
  using Record = game::PlayerDataSerializeable;
  const std::vector<ShortfallCase> cases{
      {"vehicle", true, false,
       [](Record& r) {
         // 1800 missing with 1200 in hand means a price of 3000 gold.
         r.CurrentSelectedVehicle = 3;
         r.PlayerGold = 1200;
       },
       "1800", "1200"},
      {"environment", false, false,
       [](Record& r) {
         // The environment costs 5000, so 1000 gold leaves 4000 missing.
         r.CurrentEnvironment = 3;
         r.PlayerGold = 1000;
       },
       "4000", "1000"},
      // The upgrade of an owned vehicle is paid in cash.
      {"upgrade", true, true,
       [](Record& r) {
         // The price is 500 cash, so 300 is missing. The large gold balance is there to show that
         // gold is not counted.
         r.PlayerCash = 200;
         r.PlayerGold = 90000;
       },
       "300", "200"},
      {"upgrade after an environment", false, true,
       [](Record& r) {
         // isCarBuy is false here, yet the upgrade is what gets priced: 800 cash less 50 leaves
         // 750. So isCarUpgrade decides first.
         r.CurrentSelectedVehicle = 2;
         // Vehicle ids start at 1 and the list at 0, so this entry is vehicle 2.
         r.CarsList[1].isLocked = false;
         r.PlayerCash = 50;
       },
       "750", "50"},
  };
  for (const ShortfallCase& c : cases) {
    SCOPED_TRACE(c.name);
    FullGarage g;
    c.setUp(g.record());
    OutOfCashMenu::isCarBuy = c.isCarBuy;
    OutOfCashMenu::isCarUpgrade = c.isCarUpgrade;
    g.menu().showSubMenu(SubMenuNames::OUT_OF_CASH);
    EXPECT_EQ(g.text("Canvas/Menu/OutOfCash/Required"), c.required);
    EXPECT_EQ(g.text("Canvas/Menu/OutOfCash/Total"), c.total);
    // The upgrade's shortfall is told once; the next opening is about coins again.
    EXPECT_FALSE(OutOfCashMenu::isCarUpgrade);
  }
}

TEST(OutOfCashMenuTest, AnEnvironmentTheSaveDoesNotListShowsOnlyTheBalance) {
  FullGarage g;
  auto& record = g.record();
  // A list with just the first two entries leaves environment 3 without a price to look up.
  game::nrbf::DotNetList<game::PlayerEnvironment> two;
  two.add(record.envioronmentList[0]);
  two.add(record.envioronmentList[1]);
  record.envioronmentList = two;
  record.CurrentEnvironment = 3;
  record.PlayerGold = 700;
  OutOfCashMenu::isCarBuy = false;
  g.menu().showSubMenu(SubMenuNames::OUT_OF_CASH);
  EXPECT_TRUE(g.active("Canvas/Menu/OutOfCash"));
  // With no price the missing amount stays blank, while the balance is still written and the log
  // names the id.
  EXPECT_EQ(g.text("Canvas/Menu/OutOfCash/Required"), "");
  EXPECT_EQ(g.text("Canvas/Menu/OutOfCash/Total"), "700");
  EXPECT_TRUE(g.world.logContains("no environment 3"));
}

TEST(OutOfCashMenuTest, ABalanceAboveThePriceShowsNothingMissing) {
  FullGarage g;
  g.record().CurrentSelectedVehicle = 2;
  // More than the price, so the plain difference would be negative; the text must stop at 0.
  g.record().PlayerGold = 1600;
  OutOfCashMenu::isCarBuy = true;
  g.menu().showSubMenu(SubMenuNames::OUT_OF_CASH);
  EXPECT_EQ(g.text("Canvas/Menu/OutOfCash/Required"), "0");
}

TEST(CarUnlockPopupMenuTest, ShowsTheUnlockOrTheUpgradePriceOfTheSelectedVehicle) {
  FullGarage g;
  g.record().CurrentSelectedVehicle = 4;
  g.menu().showSubMenu(SubMenuNames::CAR_UNLOCK_POPUP);
  EXPECT_EQ(g.text("Canvas/Menu/CarUnlock/Price"), "5000");
  // The selection stays the same between the two openings, so the differing figures come from the
  // pop-up that was opened.
  g.menu().showSubMenu(SubMenuNames::CAR_UPGRADE_POPUP);
  EXPECT_EQ(g.text("Canvas/Menu/CarUpgrade/Price"), "1600");
}

}  // namespace
