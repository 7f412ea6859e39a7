/*
 * Drives a garage in which the old vehicle drives off before the next one appears, and checks its
 * buttons, statistic bars, stepping, purchases and upgrades. A test edits the live player record,
 * opens the menu and clicks buttons by path, then compares the record, the stored copy and the
 * screen. Buy and Upgrade open a confirm popup when the balance covers the price and a shortfall
 * popup when it does not, and Confirm checks again before taking anything. Coins pay for vehicles
 * and cash for upgrades. Vehicle numbers start at 1, CarsList at 0.
 */
#include <gtest/gtest.h>

#include "menus/garage_scene.h"
#include "monetization/AdsManager.h"
#include "platform/ui/image.h"

using game::SubMenuNames;
using menus_test::FullGarage;

namespace {

// One state of a vehicle and the buttons expected for it. In each case used here exactly one of
// buy, upgrade and fullyBadge is true. The lock picture needs no field of its own, as it follows
// locked.
struct ButtonsCase {
  const char* name;
  bool locked;
  bool fullyUpgraded;
  bool buy, upgrade, fullyBadge;
};

// Vehicle 2 is CarsList[1]. Both prices are filled in for each state, even when the button they
// belong to is hidden.
TEST(VehicleMenuManagerTest, OpensOnTheSelectedVehicleWithTheButtonsOfItsState) {
  for (ButtonsCase c : {ButtonsCase{"locked", true, false, true, false, false},
                        ButtonsCase{"unlocked", false, false, false, true, false},
                        ButtonsCase{"fully upgraded", false, true, false, false, true}}) {
    SCOPED_TRACE(c.name);
    FullGarage g;
    g.record().CurrentSelectedVehicle = 2;
    g.record().CarsList[1].isLocked = c.locked;
    g.record().CarsList[1].isFullyUpgraded = c.fullyUpgraded;
    g.open();
    EXPECT_TRUE(g.model(2).activeSelf());
    EXPECT_TRUE(g.model(2).getComponent<engine::Animator>()->enabled());
    for (int car : {1, 3, 4, 5}) EXPECT_FALSE(g.model(car).activeSelf()) << car;
    EXPECT_EQ(g.active("Canvas/Menu/VehicleMenu/Buy"), c.buy);
    EXPECT_EQ(g.active("Canvas/Menu/VehicleMenu/Upgrade"), c.upgrade);
    EXPECT_EQ(g.active("Canvas/Menu/VehicleMenu/FullyUpgraded"), c.fullyBadge);
    EXPECT_EQ(g.active("Canvas/Menu/VehicleMenu/Lock"), c.locked);
    EXPECT_EQ(g.text("Canvas/Menu/VehicleMenu/BuyPrice"), "1500");
    EXPECT_EQ(g.text("Canvas/Menu/VehicleMenu/UpgradePrice"), "800");
  }
}

TEST(VehicleMenuManagerTest, BarsShowTheStatisticsNowAndAfterTheNextUpgrade) {
  FullGarage g;
  game::PlayerCar& car = g.record().CarsList[0];
  car.Speed = 100.0f;
  car.Acceleration = 25.0f;
  car.Control = 50.0f;
  car.N2O = 200.0f;  // beyond the scale: the bars stop at full
  g.open();
  // A statistic has three images: the middle one shows the present value and the outer two the
  // value after the next upgrade, a tenth higher.
  struct Bars {
    const std::vector<engine::Ref<engine::Image>>* images;
    float now, next;
  };
  // Speed is drawn against 220, with 100 now and 110 next. Acceleration 25 fills half its bar, so
  // full is 50, and control 50 fills half, so full is 100; a tenth more gives 0.55 for both.
  for (Bars b : {Bars{&g.garage->SpeedBars, 100.0f / 220.0f, 110.0f / 220.0f},
                 Bars{&g.garage->AccBars, 0.5f, 0.55f}, Bars{&g.garage->CtrlBars, 0.5f, 0.55f},
                 Bars{&g.garage->N2oBars, 1.0f, 1.0f}}) {
    EXPECT_FLOAT_EQ((*b.images)[0]->fillAmount(), b.next);
    EXPECT_FLOAT_EQ((*b.images)[1]->fillAmount(), b.now);
    EXPECT_FLOAT_EQ((*b.images)[2]->fillAmount(), b.next);
  }
}

// A step forward from 5 reaches 1 and a step back from 1 reaches 5. A click 1.4 s after a step is
// ignored and one at 1.6 s is taken. At the end the live record says 5 while the stored one still
// says 1.
TEST(VehicleMenuManagerTest, StepsGoRoundTheRingOfFiveAndWaitOutTheirLock) {
  FullGarage g;
  g.record().CurrentSelectedVehicle = 5;
  g.open();
  g.world.click("Canvas/Menu/VehicleMenu/Next");
  EXPECT_EQ(g.garage->currentCar, 1);
  EXPECT_EQ(g.garage->previousCar, 5);
  EXPECT_EQ(g.record().CurrentSelectedVehicle, 1);
  EXPECT_EQ(g.text("Canvas/Menu/VehicleMenu/BuyPrice"), "0");

  g.world.runFor(1.4);
  g.world.click("Canvas/Menu/VehicleMenu/Previous");  // still locked: ignored
  EXPECT_EQ(g.garage->currentCar, 1);
  g.world.runFor(0.2);
  g.world.click("Canvas/Menu/VehicleMenu/Previous");
  EXPECT_EQ(g.garage->currentCar, 5);
  EXPECT_EQ(g.record().CurrentSelectedVehicle, 5);
  // Browsing is not saved by itself.
  EXPECT_EQ(g.saved().CurrentSelectedVehicle, 1);
}

// At 40 units a second, one step of 0.1 s takes the leaving vehicle 4 units from its place at (0,
// 1, 0). The next vehicle stays hidden during the drive.
TEST(VehicleMenuManagerTest, TheLeavingVehicleDrivesToTheTargetThenTheNextOneShows) {
  FullGarage g;
  g.open();
  g.world.click("Canvas/Menu/VehicleMenu/Next");
  EXPECT_TRUE(g.garage->move);
  g.world.step(0.1);
  const float travelled = glm::distance(g.model(1).transform().position(), glm::vec3(0, 1, 0));
  EXPECT_NEAR(travelled, 40.0f * 0.1f, 1e-3f);
  EXPECT_FALSE(g.model(2).activeSelf());

  // Once isReset is set, the old model is hidden and parked and the new one is out. The 2 s limit
  // makes a drive that does not end fail the test instead of running on.
  ASSERT_TRUE(g.world.runUntil([&] { return g.garage->isReset; }, 2.0));
  EXPECT_FALSE(g.garage->move);
  EXPECT_FALSE(g.model(1).activeSelf());
  EXPECT_EQ(g.model(1).transform().position(), game::VehicleMenuManager::kParkPosition);
  EXPECT_TRUE(g.model(2).activeSelf());
  EXPECT_TRUE(g.model(2).getComponent<engine::Animator>()->enabled());
}

// No frame runs after showMenu, so the vehicle has to be put at the target at once instead of
// driving there.
TEST(VehicleMenuManagerTest, LeavingTheGarageSendsTheShownVehicleToTheTargetAndHidesIt) {
  FullGarage g;
  g.open();
  g.menu().showMenu(game::MenuNames::MAIN_MENU);
  EXPECT_FALSE(g.model(1).activeSelf());
  EXPECT_EQ(g.model(1).transform().position(), FullGarage::kTarget);
}

// 2000 coins less 1500 leave 500, both live and stored. The selection of vehicle 2 is stored along
// with the purchase, although browsing alone does not store it.
TEST(VehicleMenuManagerTest, UnlockPaysTheCoinsOnceSavesAndClosesThePopup) {
  FullGarage g;
  g.record().PlayerGold = 2000;
  g.record().CurrentSelectedVehicle = 2;
  g.open();
  g.world.click("Canvas/Menu/VehicleMenu/Buy");
  ASSERT_TRUE(g.active("Canvas/Menu/CarUnlock"));
  EXPECT_EQ(g.text("Canvas/Menu/CarUnlock/Price"), "1500");

  g.world.click("Canvas/Menu/CarUnlock/Confirm");
  EXPECT_EQ(g.record().PlayerGold, 500);
  EXPECT_FALSE(g.record().CarsList[1].isLocked);
  EXPECT_EQ(g.saved().PlayerGold, 500);
  EXPECT_FALSE(g.saved().CarsList[1].isLocked);
  EXPECT_EQ(g.saved().CurrentSelectedVehicle, 2);
  EXPECT_EQ(g.text("Canvas/Menu/Gold"), "500");
  EXPECT_FALSE(g.active("Canvas/Menu/CarUnlock"));
  EXPECT_FALSE(g.active("Canvas/Menu/VehicleMenu/Buy"));
  EXPECT_TRUE(g.active("Canvas/Menu/VehicleMenu/Upgrade"));
  auto unlocks = g.events("Unlock");
  // The asserts come before the index and the pointer are used, so a missing event or parameter
  // stops the test there.
  ASSERT_EQ(unlocks.size(), 1u);
  ASSERT_NE(unlocks[0].parameter("CarId"), nullptr);
  // The event carries the vehicle number 2, not the list index 1.
  EXPECT_EQ(*unlocks[0].parameter("CarId"), "2");

  // A second confirm of the same vehicle pays nothing.
  g.menu().showSubMenu(SubMenuNames::CAR_UNLOCK_POPUP);
  g.world.click("Canvas/Menu/CarUnlock/Confirm");
  EXPECT_EQ(g.record().PlayerGold, 500);
  EXPECT_EQ(g.events("Unlock").size(), 1u);
}

// Required is the price less the balance and Total is the balance itself: 1500 - 500 = 1000 coins,
// or 500 - 300 = 200 cash. The two balances differ, so the labels also show which one was used.
TEST(VehicleMenuManagerTest, ABalanceShortOfThePriceOpensTheShortfallOfThatBalance) {
  struct Case {
    const char* button;
    int vehicle;
    const char* required;
    const char* total;
  };
  // Coins 500 and cash 300: vehicle 2 costs 1500 coins, an upgrade of vehicle 1 500 cash.
  for (Case c : {Case{"Buy", 2, "1000", "500"}, Case{"Upgrade", 1, "200", "300"}}) {
    SCOPED_TRACE(c.button);
    FullGarage g;
    g.record().PlayerGold = 500;
    g.record().PlayerCash = 300;
    g.record().CurrentSelectedVehicle = c.vehicle;
    g.open();
    g.world.click(std::string("Canvas/Menu/VehicleMenu/") + c.button);
    EXPECT_FALSE(g.active("Canvas/Menu/CarUnlock"));
    EXPECT_FALSE(g.active("Canvas/Menu/CarUpgrade"));
    ASSERT_TRUE(g.active("Canvas/Menu/OutOfCash"));
    EXPECT_EQ(g.text("Canvas/Menu/OutOfCash/Required"), c.required);
    EXPECT_EQ(g.text("Canvas/Menu/OutOfCash/Total"), c.total);
  }
}

// Each upgrade multiplies the present value by 1.1, not the first one: 100, 110, 121 and so on to
// 161.051. The price stays at 500, so five upgrades take 2500 of the 10000 cash.
TEST(VehicleMenuManagerTest, UpgradesRaiseEveryStatisticByATenthUpToTheFifth) {
  FullGarage g;
  g.record().PlayerCash = 10000;
  // A reference into the live record, so it shows the new values after each Confirm.
  game::PlayerCar& car = g.record().CarsList[0];
  car.Speed = 100.0f;
  g.open();
  const std::array<float, 5> speeds{110.0f, 121.0f, 133.1f, 146.41f, 161.051f};
  for (std::size_t i = 0; i < speeds.size(); ++i) {
    SCOPED_TRACE(i + 1);
    g.world.click("Canvas/Menu/VehicleMenu/Upgrade");
    ASSERT_TRUE(g.active("Canvas/Menu/CarUpgrade"));
    EXPECT_EQ(g.text("Canvas/Menu/CarUpgrade/Price"), "500");
    g.world.click("Canvas/Menu/CarUpgrade/Confirm");
    EXPECT_FALSE(g.active("Canvas/Menu/CarUpgrade"));
    EXPECT_NEAR(car.Speed, speeds[i], 1e-3f);
    EXPECT_EQ(car.UpgradeLevel, static_cast<int>(i) + 1);
    EXPECT_EQ(g.record().PlayerCash, 10000 - 500 * static_cast<int>(i + 1));
    // The bar of the present value has to follow each upgrade at once; after the first it reads
    // 110 / 220 = 0.5.
    EXPECT_FLOAT_EQ(g.garage->SpeedBars[1]->fillAmount(), car.Speed / 220.0f);
  }
  // Five upgrades make a factor of 1.61051, and 20 x 1.61051 = 32.2102.
  EXPECT_NEAR(car.Acceleration, 32.2102f, 1e-3f);
  EXPECT_TRUE(car.isFullyUpgraded);
  EXPECT_TRUE(g.saved().CarsList[0].isFullyUpgraded);
  EXPECT_EQ(g.saved().PlayerCash, 7500);
  EXPECT_EQ(g.text("Canvas/Menu/Cash"), "7500");
  EXPECT_FALSE(g.active("Canvas/Menu/VehicleMenu/Upgrade"));
  EXPECT_TRUE(g.active("Canvas/Menu/VehicleMenu/FullyUpgraded"));
  EXPECT_EQ(g.events("Upgrade").size(), 5u);
}

// A purchase to be refused. setUp changes a fresh record before the menu opens, so a case states
// just what differs from the fixture's own values.
struct RefusedCase {
  const char* name;
  SubMenuNames popup;
  std::function<void(game::PlayerDataSerializeable&)> setUp;
};

TEST(VehicleMenuManagerTest, ConfirmsThatCannotPayPayNothingAndCloseTheirPopup) {
  using Record = game::PlayerDataSerializeable;
  // Where money is not the reason for the refusal there is plenty of it, so another rule must stop
  // the payment. Where it is the reason, the balance is one short: 1499 of 1500 coins or 499 of
  // 500 cash.
  const std::vector<RefusedCase> cases{
      {"unlock an owned vehicle", SubMenuNames::CAR_UNLOCK_POPUP,
       [](Record& r) { r.PlayerGold = 100000; }},
      {"unlock with too few coins", SubMenuNames::CAR_UNLOCK_POPUP,
       [](Record& r) { r.CurrentSelectedVehicle = 2, r.PlayerGold = 1499; }},
      {"upgrade a locked vehicle", SubMenuNames::CAR_UPGRADE_POPUP,
       [](Record& r) { r.CurrentSelectedVehicle = 2, r.PlayerCash = 100000; }},
      {"upgrade a fully upgraded vehicle", SubMenuNames::CAR_UPGRADE_POPUP,
       [](Record& r) { r.CarsList[0].isFullyUpgraded = true, r.PlayerCash = 100000; }},
      {"upgrade past the fifth level", SubMenuNames::CAR_UPGRADE_POPUP,
       [](Record& r) { r.CarsList[0].UpgradeLevel = 5, r.PlayerCash = 100000; }},
      {"upgrade with too little cash", SubMenuNames::CAR_UPGRADE_POPUP,
       [](Record& r) { r.PlayerCash = 499; }},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    FullGarage g;
    c.setUp(g.record());
    g.open();
    // A copy taken after opening, because opening can itself correct the record. The comparison
    // then sees just what changed from here on.
    const Record before = g.record();
    // Opens the popup without its button, which is hidden for an owned vehicle and leads to the
    // shortfall popup when the balance is short. This way Confirm's own checks are reached.
    g.menu().showSubMenu(c.popup);
    if (c.popup == SubMenuNames::CAR_UNLOCK_POPUP) {
      g.world.click("Canvas/Menu/CarUnlock/Confirm");
    } else {
      g.world.click("Canvas/Menu/CarUpgrade/Confirm");
    }
    EXPECT_EQ(g.record(), before);
    EXPECT_FALSE(g.menu().isSubMenuVisible);
    EXPECT_FALSE(menus_test::popup(g.menu(), c.popup).activeSelf());
    EXPECT_TRUE(g.events("Unlock").empty());
    EXPECT_TRUE(g.events("Upgrade").empty());
  }
}

TEST(VehicleMenuManagerTest, FreeCoinsAskForAVideoOfTheGarageKind) {
  FullGarage g;
  g.open();
  // Starts true so that the clearing can be seen.
  game::AdsManager::isUnLockLevel = true;
  g.garage->ShowRewardedAdd();
  EXPECT_FALSE(game::AdsManager::isUnLockLevel);
  auto shown = g.events("ShowRewardedAdd");
  ASSERT_EQ(shown.size(), 1u);
  // The key is spelled Positon in the event, and a lookup has to use the same spelling.
  ASSERT_NE(shown[0].parameter("Positon"), nullptr);
  EXPECT_EQ(*shown[0].parameter("Positon"), "Garage");
}

// 42 lies outside the ring of five, so opening replaces it with 1 in the record and logs the
// refused number.
TEST(VehicleMenuManagerTest, ASelectionFromOutsideTheListIsRefusedAndBecomesTheFirstVehicle) {
  FullGarage g;
  g.record().CurrentSelectedVehicle = 42;
  g.open();
  EXPECT_EQ(g.record().CurrentSelectedVehicle, 1);
  EXPECT_TRUE(g.model(1).activeSelf());
  EXPECT_TRUE(g.world.logContains("CurrentSelectedVehicle 42"));
}

}  // namespace
