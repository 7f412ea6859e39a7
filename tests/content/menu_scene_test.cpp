// The real menu scene, walked by taps on its widgets' paths.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "camera/OrbitCameraMenu.h"
#include "content/GameContent.h"
#include "content/ProgressPrefab.h"
#include "content/menu/MenuScene.h"
#include "menus/MainMenuManager.h"
#include "mission/HudMenuManager.h"
#include "monetization/AdsManager.h"
#include "monetization/EngineAnalyticsScript.h"
#include "monetization/PromoController.h"
#include "platform/core/engine.h"
#include "platform/device/input.h"
#include "platform/media/audio_listener.h"
#include "platform/testkit/world.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace {

using game::MConstants;

// Loaded once for the whole test program: the function-local static runs GameContent::embedded()
// on the first call, and later calls hand back the same pointer. The data is const because the
// tests share it; what a test wants changed goes into the record instead.
const std::shared_ptr<const game::content::GameContent>& content() {
  static const auto loaded =
      std::make_shared<const game::content::GameContent>(game::content::GameContent::embedded());
  return loaded;
}

// GoogleTest builds a new fixture for each test, so the constructor repeats the whole setup:
// settings file, analytics object, menu scene and three environment scenes that hold nothing but a
// Ground object. No scene is loaded yet. A test first puts what it needs into the record or the
// static flags, then calls enter() and taps widgets by path.
class MenuScene : public ::testing::Test {
 protected:
  MenuScene() {
    // The ads object's connectivity probe asks a closed loopback port, never the network.
    std::ofstream(world.dataDir() / "settings.json")
        << R"({"connectivityProbe": "http://127.0.0.1:9/"})";
    engine::instantiate(engine::Prefab("Analytics", [](engine::GameObject& root) {
      root.addComponent<game::EngineAnalyticsScript>();
    }));
    game::content::registerMenuScene(content());
    // Counting starts at 1 because the menu scene holds build index 0, so Env_1 gets 1, Env_2 gets
    // 2 and Env_3 gets 3. The order of this list matters: the free driving test compares the
    // loaded scene's build index with the record's CurrentEnvironment, which counts from 1 as
    // well.
    int index = 1;
    for (const std::string* env : {&MConstants::Env_1, &MConstants::Env_2, &MConstants::Env_3}) {
      engine::SceneManager::registerScene(
          *env, index++, [](engine::Scene& scene) { scene.createObject("Ground"); });
    }
  }

  // The progress owner before the menu exists, as after an earlier visit.
  game::PlayerDataSerializeable& earlierRecord() {
    // Must run before enter(): the menu then comes up with values the test has already written
    // through the returned reference, such as LastUnlockedLevel or PlayerGold. The next line reads
    // Instance at once, so instantiating the prefab has to set it without waiting for a step.
    engine::instantiate(game::content::progressPrefab(content()->catalogue));
    return record();
  }
  // Goes through Instance on each call and doesn't check it, so a progress owner must exist: call
  // it after earlierRecord() or enter(). The reference is to the live record, so a write here is
  // what the next tap works with.
  game::PlayerDataSerializeable& record() {
    return game::PlayerDataController::Instance->playerData;
  }

  // The load is requested first and the steps carry it out; the widgets are looked at only after
  // the second one.
  void enter() {
    engine::SceneManager::loadScene(MConstants::MenuScene);
    world.step();
    world.step();
  }
  // An object that isn't found counts as inactive, so EXPECT_FALSE(active(path)) also passes for a
  // path that doesn't exist, while a true result needs both the object and its parents switched
  // on. Tests pair the two results on the same path where the difference matters.
  bool active(std::string_view path) {
    engine::GameObject* object = world.find(path);
    return object && object->activeInHierarchy();
  }
  // The path must name an object that carries a Text, since neither pointer is checked here.
  std::string text(std::string_view path) {
    return world.find(path)->getComponent<engine::Text>()->text();
  }
  // One press is two frames: the key is down for the first step and up for the second. Without the
  // release the key would still be held at the next call, and two calls in a row would not be two
  // separate presses.
  void back() {
    engine::Input::setKey(engine::Key::Escape, true);
    world.step();
    engine::Input::setKey(engine::Key::Escape, false);
    world.step();
  }
  std::string sceneName() const { return engine::SceneManager::activeScene().name(); }

  // A binding that throws is only logged by the engine: here it fails the test.
  void TearDown() override {
    // Runs after each test body, also one cut short by an ASSERT, and before the world is
    // destroyed, so the log can still be read. EXPECT rather than ASSERT lists all error entries
    // instead of stopping at the first.
    for (const auto& entry : world.logEntries()) {
      EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    }
  }

  // Built before the constructor's body runs, although it is declared last; the body depends on
  // that when it writes into world.dataDir().
  engine::testkit::World world;
};

// The main menu has to stay at index 0: the first test expects that entry shown and entries 1 to 3
// hidden.
const char* const kMenus[] = {"Canvas/MainMenu", "Canvas/VehicleMenu", "Canvas/ModeSelection",
                              "Canvas/EnvironmentSelection"};

TEST_F(MenuScene, EnteringMakesTheOwnersAndShowsTheMainMenuWithTheBalances) {
  enter();
  ASSERT_EQ(sceneName(), MConstants::MenuScene);
  EXPECT_EQ(engine::SceneManager::activeScene().buildIndex(), 0);
  // Fatal on failure, because record() below goes through this pointer.
  ASSERT_TRUE(game::PlayerDataController::Instance);
  EXPECT_TRUE(game::AdsManager::instance);
  EXPECT_TRUE(game::PromoController::instance);

  const auto& catalogue = content()->catalogue;
  // No earlier record was made here, so the counters must show the catalogue's starting balances.
  EXPECT_EQ(text("Canvas/MainMenu/Gold"), std::to_string(catalogue.startingCoins));
  EXPECT_EQ(text("Canvas/MainMenu/Cash"), std::to_string(catalogue.startingCash));
  EXPECT_EQ(text("Canvas/MainMenu/Rank"), std::to_string(record().Rank));
  EXPECT_TRUE(active(kMenus[0]));
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(active(kMenus[i])) << kMenus[i];
  auto& menu = *game::MainMenuManager::Instance;
  // The exact count keeps the loop below from passing on an empty list. Adding or removing a
  // pop-up means changing this number.
  ASSERT_EQ(menu.subMenusList.size(), 16u);
  for (const auto& popup : menu.subMenusList) EXPECT_FALSE(popup->activeInHierarchy());
  // The promotion image opens with an unclicked game's picture.
  ASSERT_TRUE(active("Canvas/MainMenu/Promo/Image"));
  EXPECT_FALSE(
      world.find("Canvas/MainMenu/Promo/Image")->getComponent<engine::Image>()->sprite().empty());
}

// Addresses noted on the first visit are compared with those after menu, Env_1 and menu again. An
// owner that was replaced on the way would show as a different pointer.
TEST_F(MenuScene, ASecondVisitKeepsOneOwnerOfEachKind) {
  enter();
  auto* progress = game::PlayerDataController::Instance.get();
  auto* ads = game::AdsManager::instance.get();
  auto* promotions = game::PromoController::instance.get();
  engine::SceneManager::loadScene(MConstants::Env_1);
  // The step completes the move to Env_1, so the menu is really left before it is loaded again.
  world.step();
  enter();
  EXPECT_EQ(game::PlayerDataController::Instance.get(), progress);
  EXPECT_EQ(game::AdsManager::instance.get(), ads);
  EXPECT_EQ(game::PromoController::instance.get(), promotions);
  // The pointers alone can't show a duplicate, because instance could still name the first object
  // while a second one lives beside it. Counting the objects does.
  EXPECT_EQ(engine::findObjectsOfType<game::PromoController>().size(), 1u);
}

// From the main menu through the career's level list to the environment of the level.
class CareerLaunch : public MenuScene, public ::testing::WithParamInterface<int> {};

TEST_P(CareerLaunch, LoadsTheEnvironmentOfTheLevelOneSecondAfterThePress) {
  const int level = GetParam();
  // With 3 as the last unlocked level, the lock on Level3 is hidden and the one on Level5 is
  // shown, and the suite's values 1, 2 and 3 can all be pressed.
  earlierRecord().LastUnlockedLevel = 3;
  enter();
  world.click("Canvas/MainMenu/Play");
  EXPECT_TRUE(active("Canvas/ModeSelection"));
  world.click("Canvas/ModeSelection/Career");
  ASSERT_TRUE(active("Canvas/EnvironmentSelection/Levels"));
  EXPECT_FALSE(active("Canvas/EnvironmentSelection/Levels/Level3/Lock"));
  EXPECT_TRUE(active("Canvas/EnvironmentSelection/Levels/Level5/Lock"));
  EXPECT_EQ(text("Canvas/EnvironmentSelection/Levels/Level7/Number"), "7");

  world.click("Canvas/EnvironmentSelection/Levels/Level" + std::to_string(level) + "/Button");
  EXPECT_TRUE(active("Canvas/Popups/Loading"));
  EXPECT_EQ(MConstants::CurrentLevelNumber, level);
  // The two runs bracket the one-second delay: at 0.9 s the menu is still the active scene, at 1.1
  // s the environment has replaced it.
  world.runFor(0.9);
  EXPECT_EQ(sceneName(), MConstants::MenuScene);
  world.runFor(0.2);
  // GetEnv() counts from 0 and picks from this list, while CurrentEnvironment counts from 1. For
  // GetEnv() == 0 the scene is Env_1 and the record holds 1.
  const std::string* scenes[] = {&MConstants::Env_1, &MConstants::Env_2, &MConstants::Env_3};
  EXPECT_EQ(sceneName(), *scenes[MConstants::GetEnv()]);
  EXPECT_EQ(record().CurrentEnvironment, MConstants::GetEnv() + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, CareerLaunch, ::testing::Values(1, 2, 3));

TEST_F(MenuScene, ALockedLevelIgnoresItsPress) {
  enter();
  world.click("Canvas/MainMenu/Play");
  world.click("Canvas/ModeSelection/Career");
  world.click("Canvas/EnvironmentSelection/Levels/Level2/Button");
  EXPECT_FALSE(active("Canvas/Popups/Loading"));
  // Longer than the one second a launch takes, so a launch that failed to show the loading pop-up
  // would be noticed too.
  world.runFor(1.5);
  EXPECT_EQ(sceneName(), MConstants::MenuScene);
}

TEST_F(MenuScene, TheGarageBrowsesToALockedVehicleAndUnlocksIt) {
  enter();
  world.click("Canvas/MainMenu/Play");
  world.click("Canvas/ModeSelection/Career");
  world.click("Canvas/EnvironmentSelection/Levels/Garage");
  ASSERT_TRUE(active("Canvas/VehicleMenu"));
  // A reference into the live record, like second further down: after a purchase it shows the new
  // state without being fetched again.
  const auto& first = record().CarsList[0];
  EXPECT_TRUE(active("Garage/Car1"));
  EXPECT_FALSE(active("Canvas/VehicleMenu/Buy"));
  EXPECT_EQ(text("Canvas/VehicleMenu/Upgrade/Price"), std::to_string(first.UpgradePrice));
  // The bar's full length stands for a Speed of 220, so a vehicle with 110 would fill half of it.
  EXPECT_FLOAT_EQ(
      world.find("Canvas/VehicleMenu/Stats/Speed/Now")->getComponent<engine::Image>()->fillAmount(),
      first.Speed / 220.0f);

  world.click("Canvas/VehicleMenu/Next");
  world.click("Canvas/VehicleMenu/Next");  // within the step's lock: ignored
  // Waits for the change instead of a fixed time. Had the second press counted, the garage would
  // have gone on to Car3, which the check below rules out.
  ASSERT_TRUE(world.runUntil([&] { return active("Garage/Car2"); }, 5.0));
  EXPECT_FALSE(active("Garage/Car1"));
  EXPECT_FALSE(active("Garage/Car3"));
  auto& second = record().CarsList[1];
  ASSERT_TRUE(second.isLocked);
  EXPECT_TRUE(active("Canvas/VehicleMenu/Lock"));
  EXPECT_EQ(text("Canvas/VehicleMenu/Buy/Price"), std::to_string(second.UnlockPrice));

  // One gold short, so the pop-up must ask for price - (price - 1) = 1.
  record().PlayerGold = second.UnlockPrice - 1;
  world.click("Canvas/VehicleMenu/Buy");
  EXPECT_TRUE(active("Canvas/Popups/OutOfCash"));
  EXPECT_EQ(text("Canvas/Popups/OutOfCash/Required"), "1");
  world.click("Canvas/Popups/OutOfCash/Close");

  // Seven more than the price, so the counter must read 7 after the purchase. Buy only opens the
  // confirmation; the unlocked state and the new balance are checked after Confirm.
  record().PlayerGold = second.UnlockPrice + 7;
  world.click("Canvas/VehicleMenu/Buy");
  ASSERT_TRUE(active("Canvas/Popups/CarUnlock"));
  EXPECT_EQ(text("Canvas/Popups/CarUnlock/Price"), std::to_string(second.UnlockPrice));
  world.click("Canvas/Popups/CarUnlock/Confirm");
  EXPECT_FALSE(second.isLocked);
  EXPECT_EQ(text("Canvas/MainMenu/Gold"), "7");
  EXPECT_FALSE(active("Canvas/Popups/CarUnlock"));
  EXPECT_TRUE(active("Canvas/VehicleMenu/Upgrade"));
  EXPECT_FALSE(active("Canvas/VehicleMenu/Lock"));

  // The unlocked vehicle drives: Play launches the career level.
  world.click("Canvas/VehicleMenu/Play");
  EXPECT_TRUE(active("Canvas/Popups/Loading"));
}

TEST_F(MenuScene, TheBackKeyClosesThePopUpThenWalksTheVisitsThenOffersToQuit) {
  enter();
  world.click("Canvas/MainMenu/Play");
  world.click("Canvas/ModeSelection/Career");
  world.click("Canvas/EnvironmentSelection/Env2");  // locked
  // Either pop-up will do, since this test is about closing whichever one opened and not about the
  // price.
  ASSERT_TRUE(active("Canvas/Popups/OutOfCash") || active("Canvas/Popups/EnvUnlock"));

  // The first press takes away only the pop-up and leaves the menu under it in place.
  back();
  EXPECT_FALSE(active("Canvas/Popups/OutOfCash") || active("Canvas/Popups/EnvUnlock"));
  EXPECT_TRUE(active("Canvas/EnvironmentSelection"));
  world.click("Canvas/EnvironmentSelection/Back");  // the on-screen back is the same step
  EXPECT_TRUE(active("Canvas/ModeSelection"));
  back();
  EXPECT_TRUE(active("Canvas/MainMenu"));
  EXPECT_FALSE(active("Canvas/Exit"));
  // The main menu is where the walk began, so there is nothing left to go back to: the quit offer
  // opens and the scene stays.
  back();
  EXPECT_TRUE(active("Canvas/Exit"));
  EXPECT_EQ(sceneName(), MConstants::MenuScene);
}

TEST_F(MenuScene, AnEnvironmentIsUnlockedForItsPriceAndLoadsAtOnce) {
  // The list counts from 0 and the widgets from 1, so environments[1] is the one behind Env2.
  // Holding exactly its price tests the limit: an equal balance is enough and leaves 0.
  const int price = content()->catalogue.environments[1].UnlockPrice;
  earlierRecord().PlayerGold = price;
  enter();
  world.click("Canvas/MainMenu/Play");
  world.click("Canvas/ModeSelection/Career");
  EXPECT_TRUE(active("Canvas/EnvironmentSelection/Env2/Lock"));
  EXPECT_FALSE(active("Canvas/EnvironmentSelection/Env1/Lock"));
  EXPECT_EQ(text("Canvas/EnvironmentSelection/Env2/Price"), std::to_string(price));
  world.click("Canvas/EnvironmentSelection/Env2");
  ASSERT_TRUE(active("Canvas/Popups/EnvUnlock"));
  EXPECT_EQ(text("Canvas/Popups/EnvUnlock/Price"), std::to_string(price));
  world.click("Canvas/Popups/EnvUnlock/Confirm");
  EXPECT_EQ(record().PlayerGold, 0);
  EXPECT_FALSE(record().envioronmentList[1].isLocked);
  // A single step is enough here, unlike the career launch with its one-second delay.
  world.step();
  EXPECT_EQ(sceneName(), MConstants::Env_2);
}

TEST_F(MenuScene, TheSettingsSliderTurnsTheOrbitCameraAndIsKeptOnClose) {
  enter();
  world.click("Canvas/MainMenu/Settings");
  ASSERT_TRUE(active("Canvas/Popups/Settings"));
  auto* slider = world.find("Canvas/Popups/Settings/Sensitivity")->getComponent<engine::Slider>();
  // The step after it lets the new value reach both readers: the orbit camera's speed and the
  // static HudMenuManager::sensitivity. The record's copy is checked only after Close.
  slider->setValue(2.0f);
  world.step();
  EXPECT_FLOAT_EQ(world.find("MenuCamera")->getComponent<game::OrbitCameraMenu>()->speed, 2.0f);
  EXPECT_FLOAT_EQ(game::HudMenuManager::sensitivity, 2.0f);

  world.click("Canvas/Popups/Settings/Sound");
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_FALSE(record().isSoundOn);
  world.click("Canvas/Popups/Settings/Close");
  EXPECT_FALSE(active("Canvas/Popups/Settings"));
  EXPECT_FLOAT_EQ(record().SensivityValue, 2.0f);
}

TEST_F(MenuScene, AStoreGrantShowsOnTheCountersOnceConfirmed) {
  enter();
  const std::string before = text("Canvas/MainMenu/Gold");
  world.click("Canvas/MainMenu/Store");
  ASSERT_TRUE(active("Canvas/Store"));
  world.click("Canvas/Store/Gold1");
  ASSERT_TRUE(active("Canvas/Popups/CoinsPurchased"));
  EXPECT_EQ(text("Canvas/Popups/CoinsPurchased/Amount"), "10000");
  // While the pop-up is open the counter must still show the old amount; it moves on Okay.
  EXPECT_EQ(text("Canvas/MainMenu/Gold"), before);
  world.click("Canvas/Popups/CoinsPurchased/Okay");
  EXPECT_EQ(text("Canvas/MainMenu/Gold"), std::to_string(record().PlayerGold));
  // Needed beside the line above: had nothing been granted, counter and record would still agree
  // with each other.
  EXPECT_NE(text("Canvas/MainMenu/Gold"), before);
  EXPECT_FALSE(active("Canvas/Popups/CoinsPurchased"));
}

TEST_F(MenuScene, FreeDrivingGoesThroughTheGarageToARandomEnvironment) {
  enter();
  world.click("Canvas/MainMenu/Play");
  world.click("Canvas/ModeSelection/Free");
  EXPECT_EQ(MConstants::CurrentGameMode, game::GAME_MODES::FREE);
  ASSERT_TRUE(active("Canvas/VehicleMenu"));
  world.click("Canvas/VehicleMenu/Play");
  world.runFor(1.1);
  EXPECT_NE(sceneName(), MConstants::MenuScene);
  // The environment is random, so no scene can be named. The build index given in the fixture's
  // constructor is compared with the record instead.
  EXPECT_EQ(engine::SceneManager::activeScene().buildIndex(), record().CurrentEnvironment);
}

// Every pop-up the player can dismiss closes through the controller, so the back key
// afterwards walks the menus instead of closing nothing.
class DismissablePopup
    : public MenuScene,
      public ::testing::WithParamInterface<std::pair<game::SubMenuNames, const char*>> {};

TEST_P(DismissablePopup, ClosesByItsCloseButton) {
  enter();
  auto [name, path] = GetParam();
  // Opened through the controller rather than by taps, so that each pop-up can be shown without
  // first creating the situation that calls for it.
  game::MainMenuManager::Instance->showSubMenu(name);
  ASSERT_TRUE(active(path));
  world.click(std::string(path) + "/Close");
  EXPECT_FALSE(active(path));
  // Checked apart from the hidden object: a button that merely switched its pop-up off would leave
  // this flag set.
  EXPECT_FALSE(game::MainMenuManager::Instance->isSubMenuVisible);
}

using game::SubMenuNames;
// Each pair joins the name the controller knows with the path of the object it shows, and that
// object needs a child named Close. CoinsPurchased isn't listed: it closes by Okay, as the store
// test shows.
INSTANTIATE_TEST_SUITE_P(
    Popups, DismissablePopup,
    ::testing::Values(std::pair{SubMenuNames::SETTING_MENU, "Canvas/Popups/Settings"},
                      std::pair{SubMenuNames::CAR_UNLOCK_POPUP, "Canvas/Popups/CarUnlock"},
                      std::pair{SubMenuNames::CAR_UPGRADE_POPUP, "Canvas/Popups/CarUpgrade"},
                      std::pair{SubMenuNames::OUT_OF_CASH, "Canvas/Popups/OutOfCash"},
                      std::pair{SubMenuNames::ENV_UNLOCK_POPUP, "Canvas/Popups/EnvUnlock"},
                      std::pair{SubMenuNames::FREE_GOLD_POPUP, "Canvas/Popups/FreeGold"},
                      std::pair{SubMenuNames::LEVEL_UNLOCK_POPUP, "Canvas/Popups/LevelUnlock"},
                      std::pair{SubMenuNames::NO_VIDEO_POPUP, "Canvas/Popups/NoVideo"},
                      std::pair{SubMenuNames::AdsPurchased, "Canvas/Popups/AdsPurchased"},
                      std::pair{SubMenuNames::MORE_GAMES, "Canvas/Popups/MoreGames"},
                      std::pair{SubMenuNames::NO_INTERNET_POP, "Canvas/Popups/NoInternet"}));

TEST_F(MenuScene, AReturnFromAMissionReopensTheLevelList) {
  // Both flags are static and must be set before enter(), because the menu chooses its opening
  // screen while it comes up.
  game::MainMenuManager::isGoToGrage = true;
  game::MainMenuManager::isgotolevels = true;
  enter();
  EXPECT_TRUE(active("Canvas/EnvironmentSelection/Levels"));
  EXPECT_FALSE(active("Canvas/MainMenu"));
  // One press leads straight to the main menu: the mode selection was never visited this time, so
  // it isn't a stop on the way back.
  back();
  EXPECT_TRUE(active("Canvas/MainMenu"));
}

}  // namespace
