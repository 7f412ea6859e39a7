/*
 * Drives a garage in which vehicles switch at once, and checks the choice of vehicle, the step
 * buttons, unlocking, leaving and the ad hooks. A test prepares the player record before opening
 * the menu, since opening is what acts on the selection, and then clicks buttons by their path.
 * Results are read from the models, the labels, the live record() and the stored saved(). Vehicle
 * numbers start at 1 but CarsList starts at 0, so vehicle 3 is CarsList[2].
 */
#include <gtest/gtest.h>

#include "menus/garage_scene.h"
#include "monetization/AdsManager.h"
#include "monetization/ads_rig.h"

using game::SubMenuNames;
using menus_test::ReducedGarage;

namespace {

// Vehicle 4 is selected but locked, so opening goes back to LastUnlockedVehicle, 3, and writes
// that into the record too. The price is still filled in although the buy button is hidden.
TEST(VehicleMenuManagerOffRoadTest, ALockedSelectionFallsBackToTheLastUnlockedVehicle) {
  ReducedGarage g;
  g.record().CarsList[2].isLocked = false;
  g.record().LastUnlockedVehicle = 3;
  g.record().CurrentSelectedVehicle = 4;
  g.open();
  EXPECT_EQ(g.garage->currentCar, 3);
  EXPECT_EQ(g.record().CurrentSelectedVehicle, 3);
  EXPECT_TRUE(g.model(3).activeSelf());
  EXPECT_FALSE(g.model(4).activeSelf());
  EXPECT_FALSE(g.active("Canvas/Menu/VehicleMenu/Buy"));
  EXPECT_FALSE(g.active("Canvas/Menu/VehicleMenu/Lock"));
  EXPECT_EQ(g.text("Canvas/Menu/VehicleMenu/BuyPrice"), "3000");
  // No ads object in this scene: no interstitial notice.
  EXPECT_FALSE(g.menu().isSubMenuVisible);
}

// With three models the ring has three places, so a step back from 1 lands on 3. A locked vehicle
// can be shown and becomes the current selection.
TEST(VehicleMenuManagerOffRoadTest, TheRingHoldsEveryModelAndStepsSwitchAtOnce) {
  ReducedGarage g(3);
  g.open();
  EXPECT_EQ(g.garage->maxCars, 3);
  g.world.click("Canvas/Menu/VehicleMenu/Previous");
  EXPECT_EQ(g.garage->currentCar, 3);
  EXPECT_FALSE(g.model(1).activeSelf());
  EXPECT_TRUE(g.model(3).activeSelf());
  EXPECT_EQ(g.record().CurrentSelectedVehicle, 3);
  EXPECT_TRUE(g.active("Canvas/Menu/VehicleMenu/Buy"));
  EXPECT_TRUE(g.active("Canvas/Menu/VehicleMenu/Lock"));
  EXPECT_EQ(g.record().LastUnlockedVehicle, 1);  // a locked vehicle is not the last unlocked

  // A step back locks the arrows for 0.2 s, a step forward for 0.25 s.
  g.world.runFor(0.15);
  g.world.click("Canvas/Menu/VehicleMenu/Next");
  EXPECT_EQ(g.garage->currentCar, 3);
  g.world.runFor(0.1);
  g.world.click("Canvas/Menu/VehicleMenu/Next");
  EXPECT_EQ(g.garage->currentCar, 1);
  // 0.2 s after a step forward is still inside its 0.25 s lock, so this click is lost and the one
  // at 0.3 s counts.
  g.world.runFor(0.2);
  g.world.click("Canvas/Menu/VehicleMenu/Next");
  EXPECT_EQ(g.garage->currentCar, 1);
  g.world.runFor(0.1);
  g.world.click("Canvas/Menu/VehicleMenu/Next");
  EXPECT_EQ(g.garage->currentCar, 2);
}

// Three steps make a lap: 2, 3, 1. The first lap notes each height and the later laps must match
// it, which would fail if the lift were added again. Vehicle 1 was already shown on opening, so
// its noted height comes from its second showing.
TEST(VehicleMenuManagerOffRoadTest, AModelShownAgainStandsWhereItStoodTheFirstTime) {
  ReducedGarage g(3);
  g.open();
  // Indexed by vehicle number, so slot 0 stays unused.
  std::array<float, 4> firstHeight{};
  for (int lap = 0; lap < 3; ++lap) {
    for (int step = 0; step < 3; ++step) {
      g.world.click("Canvas/Menu/VehicleMenu/Next");
      // Longer than the 0.25 s lock; a shorter wait would lose clicks and leave vehicles
      // unvisited.
      g.world.runFor(0.3);
      const int car = g.garage->currentCar;
      const float height = g.model(car).transform().position().y;
      if (lap == 0) {
        firstHeight[static_cast<std::size_t>(car)] = height;
      } else {
        EXPECT_FLOAT_EQ(height, firstHeight[static_cast<std::size_t>(car)]) << car;
      }
    }
  }
  EXPECT_FLOAT_EQ(firstHeight[2], 1.2f);  // lifted once on its first show
}

TEST(VehicleMenuManagerOffRoadTest, UnlockPaysOnceAndMakesItTheLastUnlockedVehicle) {
  ReducedGarage g;
  g.record().PlayerGold = 9000;
  g.open();
  // A step back from 1 reaches vehicle 5, which costs 8000, so 9000 coins leave 1000.
  g.world.click("Canvas/Menu/VehicleMenu/Previous");
  g.world.click("Canvas/Menu/VehicleMenu/Buy");
  ASSERT_TRUE(g.active("Canvas/Menu/CarUnlock"));
  EXPECT_EQ(g.text("Canvas/Menu/CarUnlock/Price"), "8000");
  g.world.click("Canvas/Menu/CarUnlock/Confirm");
  EXPECT_EQ(g.record().PlayerGold, 1000);
  EXPECT_FALSE(g.saved().CarsList[4].isLocked);
  EXPECT_EQ(g.record().LastUnlockedVehicle, 5);
  EXPECT_EQ(g.text("Canvas/Menu/Gold"), "1000");
  EXPECT_FALSE(g.active("Canvas/Menu/VehicleMenu/Buy"));
  EXPECT_FALSE(g.active("Canvas/Menu/CarUnlock"));

  // Again for the same vehicle, then for one the coins do not cover: nothing is paid.
  g.menu().showSubMenu(SubMenuNames::CAR_UNLOCK_POPUP);
  g.world.click("Canvas/Menu/CarUnlock/Confirm");
  // Waits out the step lock. If the next click were ignored, vehicle 5 would be confirmed again
  // and the case of too few coins would go untested.
  g.world.runFor(0.3);
  g.world.click("Canvas/Menu/VehicleMenu/Previous");
  g.menu().showSubMenu(SubMenuNames::CAR_UNLOCK_POPUP);
  g.world.click("Canvas/Menu/CarUnlock/Confirm");
  EXPECT_EQ(g.record().PlayerGold, 1000);
  EXPECT_TRUE(g.record().CarsList[3].isLocked);
  EXPECT_FALSE(g.active("Canvas/Menu/CarUnlock"));
  EXPECT_EQ(g.events("Unlock").size(), 1u);
}

TEST(VehicleMenuManagerOffRoadTest, LeavingHidesTheShownModel) {
  ReducedGarage g;
  g.open();
  EXPECT_TRUE(g.model(1).activeSelf());
  g.menu().showMenu(game::MenuNames::MAIN_MENU);
  EXPECT_FALSE(g.model(1).activeSelf());
}

TEST(VehicleMenuManagerOffRoadTest, WhenAMenuAdMayShowItsNoticeComesFirstThenTheAd) {
  ReducedGarage g;
  // The ads object must exist before the menu opens, because the notice is already up when open()
  // returns. It is still there at 0.45 s and gone at 0.55 s.
  mwtest::AdsParts ads = mwtest::makeAdsObject(g.world);
  ads.probe.isInternetAvailable = true;
  g.open();
  EXPECT_TRUE(g.active("Canvas/Menu/ViewingAd"));
  g.world.runFor(0.45);
  EXPECT_TRUE(g.active("Canvas/Menu/ViewingAd"));
  g.world.runFor(0.1);
  EXPECT_FALSE(g.active("Canvas/Menu/ViewingAd"));
  EXPECT_FALSE(g.menu().isSubMenuVisible);
}

TEST(VehicleMenuManagerOffRoadTest, FreeCoinsAreNeitherALevelUnlockNorARevive) {
  ReducedGarage g;
  g.open();
  // Both static flags start true so that the test can see ShowRewardedAdd clear them.
  game::AdsManager::isUnLockLevel = true;
  game::AdsManager::isRevive = true;
  g.garage->ShowRewardedAdd();
  EXPECT_FALSE(game::AdsManager::isUnLockLevel);
  EXPECT_FALSE(game::AdsManager::isRevive);
  EXPECT_EQ(g.events("ShowRewardedAdd").size(), 1u);
}

}  // namespace
