// The main menu: what entering it shows and applies, the back history, the way back
// from a mission, the start of a mission and the outward links.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "menu_rig.h"
#include "menus/OutOfCashMenu.h"
#include "monetization/PromoData.h"
#include "monetization/PromoDataController.h"
#include "platform/device/application.h"
#include "platform/device/host.h"
#include "platform/media/audio_listener.h"
#include "platform/media/quality_settings.h"
#include "platform/packages/vehicle/vehicle_settings.h"
#include "platform/ui/image.h"

using game::GAME_MODES;
using game::MainMenuManager;
using game::MConstants;
using game::MenuNames;
using game::SubMenuNames;
using menus_test::MenuFixture;

namespace {

// Gives a braced list its type, and the call's parentheses keep the list's commas from splitting
// the arguments of EXPECT_EQ. Names run from the oldest visit to the latest.
std::vector<MenuNames> history(std::initializer_list<MenuNames> names) { return names; }

TEST(MainMenuManagerTest, EnteringTheMenuMakesTheProgressOwnerAndShowsItsCounters) {
  MenuFixture f;
  // Checked first, so that the owner found after open() is known to have been made by entering the
  // menu.
  ASSERT_FALSE(game::PlayerDataController::Instance);
  f.open();
  ASSERT_TRUE(game::PlayerDataController::Instance);  // made from the menu's template
  EXPECT_EQ(f.text("Canvas/MainMenu/Gold"), "500");
  EXPECT_EQ(f.text("Canvas/MainMenu/Cash"), "2000");
  EXPECT_EQ(f.text("Canvas/MainMenu/Rank"), "1");
  // shownMenus() gives the MenuNames values of the visible menus, so {0} also says that no other
  // menu is on screen.
  EXPECT_EQ(f.shownMenus(), std::vector<int>{0});
  EXPECT_TRUE(f.shownPopups().empty());
  EXPECT_EQ(f.menu().menusStack, history({MenuNames::MAIN_MENU}));
  EXPECT_TRUE(f.active("Canvas/MainMenu/PromoIcon"));
}

// Control 0 clears both steering flags, 1 keeps only the tilt and 2 only the wheel. Any other
// value, such as 7, leaves both as they were.
TEST(MainMenuManagerTest, EnteringTheMenuAppliesSoundQualityAndSteeringFromTheRecord) {
  struct Case {
    const char* name;
    bool soundOn, highQuality;
    int control;
    float volume;
    int quality;
    bool tilt, wheel;
  };
  const Case cases[] = {
      // Low quality is level 2 here as in the settings, never the top level.
      {"sound on, low quality, buttons", true, false, 0, 1.0f, 2, false, false},
      {"sound off, high quality, tilt", false, true, 1, 0.0f, 5, true, false},
      {"steering wheel", true, false, 2, 1.0f, 2, false, true},
      {"an unknown control changes no steering", true, true, 7, 1.0f, 5, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFixture f;
    auto& steering = engine::vehicle::VehicleSettings::current();
    // Both start as true, so a flag that ends up false was cleared by the menu and did not just
    // keep its default. The settings are shared, which is why each case sets them again.
    steering.steerByTilt = steering.steerWithWheel = true;  // left by an earlier visit
    f.prepare([&](game::PlayerDataSerializeable& r) {
      r.isSoundOn = c.soundOn;
      r.isHighQuality = c.highQuality;
      r.SelectedControl = c.control;
      // A promotion already clicked hides its icon on entry; with the default record the icon is
      // visible.
      r.isPromoClicked = true;
    });
    f.open();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.volume);
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), c.quality);
    EXPECT_EQ(steering.steerByTilt, c.tilt);
    EXPECT_EQ(steering.steerWithWheel, c.wheel);
    EXPECT_FALSE(f.active("Canvas/MainMenu/PromoIcon"));
  }
}

// The flags are static, so they outlive the mission's scene and tell the new menu where to go.
// isGoToGrage alone leads to the mode selection, and together with isgotolevels to the level list.
// isgotolevels is looked at only when isGoToGrage is set; alone it changes nothing and stays set.
TEST(MainMenuManagerTest, TheWayBackFromAMissionOpensTheMenuItAskedFor) {
  struct Case {
    const char* name;
    bool garage, levels, rankUp;
    MenuNames shown;
    // The main menu is at the bottom in every case, so Back from the mode selection or the level
    // list leads there.
    std::vector<MenuNames> stack;
    // The value of isgotolevels after entry: it is cleared when used and still true when it had to
    // wait.
    bool levelsAfter;
    std::vector<int> popups;
  };
  const Case cases[] = {
      {"no flag", false, false, false, MenuNames::MAIN_MENU, {MenuNames::MAIN_MENU}, false, {}},
      {"to the mode selection",
       true,
       false,
       false,
       MenuNames::MODE_SELCT_MENU,
       {MenuNames::MAIN_MENU, MenuNames::MODE_SELCT_MENU},
       false,
       {}},
      {"to the level list",
       true,
       true,
       false,
       MenuNames::ENVIORNMENT_SELECTION,
       {MenuNames::MAIN_MENU, MenuNames::ENVIORNMENT_SELECTION},
       false,
       {}},
      {"the level-list flag alone waits",
       false,
       true,
       false,
       MenuNames::MAIN_MENU,
       {MenuNames::MAIN_MENU},
       true,
       {}},
      {"a rank up opens its pop-up",
       false,
       false,
       true,
       MenuNames::MAIN_MENU,
       {MenuNames::MAIN_MENU},
       false,
       {8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFixture f;
    MainMenuManager::isGoToGrage = c.garage;
    MainMenuManager::isgotolevels = c.levels;
    MainMenuManager::isRankUp = c.rankUp;
    // As a mission leaves: the menu scene replaces the running one.
    engine::SceneManager::loadScene(MConstants::MenuScene);
    // The load takes effect in the next frame, not inside loadScene().
    f.world.step();
    ASSERT_EQ(f.sceneName(), MConstants::MenuScene);
    EXPECT_EQ(f.shownMenus(), std::vector<int>{static_cast<int>(c.shown)});
    EXPECT_EQ(f.menu().currentMenuName, c.shown);
    EXPECT_EQ(f.menu().menusStack, c.stack);
    // A flag that has been used is cleared, otherwise the next visit to the menu would be sent the
    // same way again.
    EXPECT_FALSE(MainMenuManager::isGoToGrage);
    EXPECT_EQ(MainMenuManager::isgotolevels, c.levelsAfter);
    EXPECT_FALSE(MainMenuManager::isRankUp);
    EXPECT_EQ(f.shownPopups(), c.popups);
  }
}

// Each Back undoes one layer only: first the pop-up, then one entry of the history, and the offer
// to quit comes when only the main menu is left.
TEST(MainMenuManagerTest, BackClosesThePopUpFirstThenWalksEveryVisitThenOffersToQuit) {
  MenuFixture f;
  // Gives a history two deep, main menu and mode selection, without walking through the menus.
  MainMenuManager::isGoToGrage = true;
  f.open();
  f.menu().openSettings();
  f.back();  // the pop-up only
  EXPECT_TRUE(f.shownPopups().empty());
  EXPECT_FALSE(f.menu().isSubMenuVisible);
  // The mode selection (2) is still there: closing the pop-up took nothing from the history.
  EXPECT_EQ(f.shownMenus(), std::vector<int>{2});
  f.back();
  EXPECT_EQ(f.shownMenus(), std::vector<int>{0});
  // Arriving at the main menu does not offer to quit yet; that takes one more Back.
  EXPECT_FALSE(f.active("Canvas/Exit"));
  f.back();
  EXPECT_TRUE(f.active("Canvas/Exit"));
  f.world.click("Canvas/Exit/Yes");
  EXPECT_TRUE(engine::Application::isQuitRequested());
}

// BackToStartMenu() adds a new visit and does not unwind to the old one. The history becomes main,
// vehicle, main, and Back from the second main menu leads to the vehicle menu (1) and not to the
// exit.
TEST(MainMenuManagerTest, TheHistoryKeepsEveryVisitEvenOfAMenuAlreadyThere) {
  MenuFixture f;
  f.open();
  f.menu().showMenu(MenuNames::VEHICLE_MENU);
  f.menu().BackToStartMenu();
  EXPECT_EQ(f.menu().menusStack,
            history({MenuNames::MAIN_MENU, MenuNames::VEHICLE_MENU, MenuNames::MAIN_MENU}));
  f.back();
  EXPECT_EQ(f.shownMenus(), std::vector<int>{1});
  EXPECT_EQ(f.menu().currentMenuName, MenuNames::VEHICLE_MENU);
}

// Pop-ups do not stack. After the free gold pop-up (7) is closed nothing is open, so the settings
// it replaced do not come back.
TEST(MainMenuManagerTest, APopUpReplacesTheOpenOne) {
  MenuFixture f;
  f.open();
  f.menu().showSubMenu(SubMenuNames::SETTING_MENU);
  f.menu().AdGold();
  EXPECT_EQ(f.shownPopups(), std::vector<int>{7});
  EXPECT_EQ(f.menu().currentSubMenu, SubMenuNames::FREE_GOLD_POPUP);
  f.menu().CloseSubMenu();
  EXPECT_TRUE(f.shownPopups().empty());
}

// The price counts as affordable when the coins equal it: 1500 opens the unlock offer (1), 1499
// the shortfall pop-up (3). isCarBuy is set only for the shortfall and marks it as one for a
// vehicle.
TEST(MainMenuManagerTest, PlayWithALockedVehicleOffersItsUnlockOrTheShortfall) {
  struct Case {
    const char* name;
    int coins;
    int popup;
    bool isCarBuy;
  };
  // Vehicle 2 costs 1500 coins.
  const Case cases[] = {
      {"exactly the price", 1500, 1, false},
      {"one coin short", 1499, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFixture f;
    f.prepare([&](game::PlayerDataSerializeable& r) {
      r.CurrentSelectedVehicle = 2;
      r.PlayerGold = c.coins;
    });
    f.open();
    f.menu().showMenu(MenuNames::VEHICLE_MENU);
    f.world.click("Canvas/VehicleMenu/Play");
    EXPECT_EQ(f.shownPopups(), std::vector<int>{c.popup});
    EXPECT_EQ(game::OutOfCashMenu::isCarBuy, c.isCarBuy);
    // Twice the one second that a start takes, so a start that had slipped through would have left
    // the test scene by now.
    f.world.runFor(2.0);
    EXPECT_EQ(f.sceneName(), "test");
    // The event belongs to a start that goes ahead; a refused press is not counted.
    EXPECT_EQ(f.events("VehicleMenuPlay"), 0);
  }
}

// The shortfall pop-up is the same one (3) that a missing vehicle price opens. The static flag
// tells the two apart, here isCarUpgrade. Cash of exactly 500 is enough.
TEST(MainMenuManagerTest, TheUpgradeCheckOffersTheUpgradeOrTheCashShortfall) {
  // Vehicle 1's upgrade costs 500 cash.
  for (int cash : {500, 499}) {
    SCOPED_TRACE(cash);
    MenuFixture f;
    f.prepare([&](game::PlayerDataSerializeable& r) { r.PlayerCash = cash; });
    f.open();
    f.menu().openCarUpGradePopup();
    // Named with a trailing underscore because short is a C++ keyword.
    const bool short_ = cash < 500;
    EXPECT_EQ(f.shownPopups(), std::vector<int>{short_ ? 3 : 2});
    EXPECT_EQ(game::OutOfCashMenu::isCarUpgrade, short_);
  }
}

// The environment follows from the level number and repeats after three: level 4 gives (4 - 1) % 3
// = 0, the first again, and level 5 gives 1, the second. The snow career uses the same rule. The
// number saved is the environment counted from 1.
TEST(MainMenuManagerTest, PlayLoadsTheEnvironmentOfTheLevelASecondLaterAndSavesIt) {
  struct Case {
    const char* name;
    GAME_MODES mode;
    int level;
    const std::string* scene;
    int environment;
  };
  const Case cases[] = {
      {"level 1", GAME_MODES::LEVEL, 1, &MConstants::Env_1, 1},
      {"level 2", GAME_MODES::LEVEL, 2, &MConstants::Env_2, 2},
      {"level 3", GAME_MODES::LEVEL, 3, &MConstants::Env_3, 3},
      {"level 4 plays where level 1 does", GAME_MODES::LEVEL, 4, &MConstants::Env_1, 1},
      {"snow level 5", GAME_MODES::SNOW, 5, &MConstants::Env_2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFixture f;
    f.open();
    // Both are read when Play is handled, so they have to be set before openGameModesMenu().
    MConstants::CurrentGameMode = c.mode;
    MConstants::CurrentLevelNumber = c.level;
    f.menu().openGameModesMenu();
    EXPECT_EQ(f.shownPopups(), std::vector<int>{5});
    EXPECT_EQ(f.events("VehicleMenuPlay"), 1);
    // Together the two waits fix the delay: no change up to 0.9 s, then a change before 1.2 s. The
    // loading pop-up is already up during that time.
    f.world.runFor(0.9);
    EXPECT_EQ(f.sceneName(), "test");
    ASSERT_TRUE(f.world.runUntil([&] { return f.sceneName() != "test"; }, 0.3));
    EXPECT_EQ(f.sceneName(), *c.scene);
    EXPECT_EQ(f.savedRecord().CurrentEnvironment, c.environment);
    EXPECT_FALSE(MainMenuManager::Instance);  // gone with its scene
  }
}

// In free driving the environment is drawn at random. Each seed gets a fresh menu scene, and the
// scenes reached are gathered in a set to see that all three turn up.
TEST(MainMenuManagerTest, FreeDrivingPicksAnyOfTheThreeEnvironments) {
  std::set<std::string> scenes;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    MenuFixture f;
    // Fixed seeds make the draws repeatable. Seeding comes before open() so that anything the menu
    // draws on entering is repeatable too.
    engine::Random::seed(seed);
    f.open();
    MConstants::CurrentGameMode = GAME_MODES::FREE;
    MConstants::CurrentLevelNumber = 1;
    // The argument does not decide the environment in this mode: 0 is passed each time and all
    // three environments still come up.
    f.menu().LoadLevel(0);
    f.world.step();
    scenes.insert(f.sceneName());
    const int env = f.savedRecord().CurrentEnvironment;
    // Asserted and not just expected, because env - 1 is used as an array index below.
    ASSERT_GE(env, 1);
    ASSERT_LE(env, 3);
    const std::string* expected[] = {&MConstants::Env_1, &MConstants::Env_2, &MConstants::Env_3};
    EXPECT_EQ(f.sceneName(), *expected[env - 1]);
  }
  // Relies on the twelve seeds hitting each environment at least once; a change to the order or
  // number of draws may call for other seeds.
  EXPECT_EQ(scenes.size(), 3u);
}

// LoadLevel() takes an index from 0 to 2, so -1 and 3 are the nearest values outside it on either
// side.
TEST(MainMenuManagerTest, AnEnvironmentIndexOutsideTheThreeLoadsAndSavesNothing) {
  MenuFixture f;
  f.open();
  // Removing the save first means that a file found at the end was written by LoadLevel().
  std::filesystem::remove(f.world.dataDir() / "GameState.Gd");
  for (int val : {-1, 3}) f.menu().LoadLevel(val);
  // One frame is enough for a requested scene load to happen, so staying in the test scene shows
  // that neither call asked for one.
  f.world.step();
  EXPECT_EQ(f.sceneName(), "test");
  EXPECT_FALSE(std::filesystem::exists(f.world.dataDir() / "GameState.Gd"));
}

// Each value ends as the larger of the old one and the grant: level 1 becomes 15 and 500 coins
// become 200000, while level 22 and 350000 coins stay as they are.
TEST(MainMenuManagerTest, UnlockedAllRaisesTheCareerAndCoinsButNeverLowersThem) {
  struct Case {
    const char* name;
    int level, gold;
    int expectedLevel, expectedGold;
  };
  const Case cases[] = {
      {"a new player", 1, 500, 15, 200000},
      {"further on", 22, 350000, 22, 350000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFixture f;
    f.prepare([&](game::PlayerDataSerializeable& r) {
      r.LastUnlockedLevel = c.level;
      r.PlayerGold = c.gold;
    });
    f.open();
    f.menu().UnlockedAll();
    EXPECT_EQ(f.savedRecord().LastUnlockedLevel, c.expectedLevel);
    EXPECT_EQ(f.savedRecord().PlayerGold, c.expectedGold);
    // The grant reaches the record and the save but not the counter on screen, which still shows
    // the coins from when the menu opened.
    EXPECT_EQ(f.text("Canvas/MainMenu/Gold"), std::to_string(c.gold));  // not refreshed
  }
}

TEST(MainMenuManagerTest, TheOutwardLinksOpenTheirPagesAndReportTheTap) {
  struct Case {
    const char* name;
    void (MainMenuManager::*op)();
    // Empty when the call reports its tap but opens no page, as the leaderboard does.
    std::string url;
    const char* event;
  };
  const Case cases[] = {
      {"rate", &MainMenuManager::RateUs,
       "https://play.google.com/store/apps/details?id=com.example.mudwhisker", "Rate Us"},
      {"social page", &MainMenuManager::FB, "https://facebook.example.com/mudwhisker.studio", "FB"},
      {"video channel", &MainMenuManager::YoutubeSubscribe,
       "https://youtube.example.com/@mudwhisker-studio", "Youtube"},
      {"leaderboard", &MainMenuManager::ShowLeaderBoard, "", "Leaderboard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFixture f;
    f.open();
    (f.menu().*c.op)();
    const auto& opened = engine::Application::openedUrls();
    // The whole list is compared, so a second page opened by the same tap would fail as well.
    EXPECT_EQ(opened, c.url.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.url});
    EXPECT_EQ(f.events(c.event), 1);
  }
}

TEST(MainMenuManagerTest, ShareAndMoreGamesAndFreeGold) {
  MenuFixture f;
  f.open();
  f.world.click("Canvas/MainMenu/Share");
  // The size is asserted before the entry is read, since indexing an empty list would be
  // undefined.
  ASSERT_EQ(engine::Host::shared().size(), 1u);
  EXPECT_EQ(engine::Host::shared()[0].first, "Ostrel Games Studio");
  EXPECT_EQ(engine::Host::shared()[0].second,
            "Free Download Mudwhisker from Google Play Store. "
            "https://play.google.com/store/apps/details?id=com.example.mudwhisker");
  f.world.click("Canvas/MainMenu/More");
  EXPECT_EQ(f.shownPopups(), std::vector<int>{14});
  EXPECT_EQ(f.events("More Games"), 1);
  // Called directly; the event's position parameter tells from which screen the free gold was
  // asked for.
  f.menu().AdGold();
  auto gold = engine::Analytics::eventsNamed("FreeGold");
  ASSERT_EQ(gold.size(), 1u);
  // parameter() returns a pointer, which is null when the name is absent, so this is asserted
  // before it is dereferenced below.
  ASSERT_NE(gold[0].parameter("position"), nullptr);
  EXPECT_EQ(*gold[0].parameter("position"), "MainMenu");
}

TEST(MainMenuManagerTest, TheAdsOffGrantHidesThePromotionsAndSaysSo) {
  MenuFixture f;
  f.open();
  // The objects to hide are handed over here, so the test covers the whole list and not just the
  // icon.
  f.menu().promoAd = {f.world.find("Canvas/MainMenu/PromoIcon"),
                      f.world.find("Canvas/MainMenu/PromoImage")};
  f.menu().OnRemoveAds();
  EXPECT_FALSE(f.active("Canvas/MainMenu/PromoIcon"));
  EXPECT_FALSE(f.active("Canvas/MainMenu/PromoImage"));
  EXPECT_EQ(f.shownPopups(), std::vector<int>{13});
}

// The promotion record with three games, `clicked` of them clicked already; game 3's link
// is not a web page.
void makePromotions(std::initializer_list<int> clicked) {
  // Capturing an initializer_list copies no elements; they live only until the caller's statement
  // ends. The prefab therefore has to be built inside this call, as it is by the first
  // instantiate() below.
  engine::Prefab defaults("PromoData", [clicked](engine::GameObject& root) {
    auto& data = root.addComponent<game::PromoData>();
    for (int id : {1, 2, 3}) {
      auto& entry = root.scene()
                        .createObject("Promo" + std::to_string(id), &root.transform())
                        .addComponent<game::PromoDataScript>();
      // Ids start at 1 and the list at 0, so game 1 is entry 0 of PromoListList.
      entry.Id = id;
      entry.gameLink =
          id == 3 ? "file:///etc/passwd" : "https://store.example/" + std::to_string(id);
      entry.isPromoClicked = std::find(clicked.begin(), clicked.end(), id) != clicked.end();
      data.PromoListList.emplace_back(&entry);
    }
  });
  // The defaults are made first because the controller's prefab stores a pointer to them while it
  // is being built.
  engine::GameObject& defaultsObject = engine::instantiate(defaults);
  engine::Prefab owner("Promotions", [&](engine::GameObject& root) {
    root.addComponent<game::PromoDataController>().defaultPlayerDataObject = &defaultsObject;
  });
  engine::instantiate(owner);
}

// With game 2 clicked beforehand and game 1 tapped here, only game 3 can be drawn next, so the
// outcome does not depend on the random choice.
TEST(MainMenuManagerTest, TappingThePromotionMarksItsGameOpensItAndShowsAnother) {
  MenuFixture f;
  makePromotions({2});
  f.open();
  // Set by hand, because entering the menu may have drawn either of the two unclicked games.
  f.menu().promo = game::PromoDataController::Instance->playerData.PromoListList[0];
  f.menu().PromoteGame();
  // The tap is made through the menu's promo, yet the mark has to appear in the controller's list,
  // where the next draw looks for unclicked games.
  const auto& list = game::PromoDataController::Instance->playerData.PromoListList;
  EXPECT_TRUE(list[0].isPromoClicked);
  EXPECT_EQ(engine::Application::openedUrls(), std::vector<std::string>{"https://store.example/1"});
  EXPECT_EQ(f.events("PromoClicked"), 1);
  // Read back from the file and decoded, to show that the click was saved and not only marked in
  // memory.
  std::ifstream in(f.world.dataDir() / "Promodata.Gd", std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  EXPECT_TRUE(game::decodePromo(bytes).PromoListList[0].isPromoClicked);
  // Game 3 is the only one left.
  EXPECT_TRUE(f.active("Canvas/MainMenu/PromoImage"));
  EXPECT_EQ(f.world.find("Canvas/MainMenu/PromoImage")->getComponent<engine::Image>()->sprite(),
            "promo-3");
  EXPECT_EQ(f.menu().promo.Id, 3);
  // Its link is no web page: nothing opens.
  f.menu().PromoteGame();
  // The one address is still that of the first tap; the refusal shows up in the log only.
  EXPECT_EQ(engine::Application::openedUrls().size(), 1u);
  EXPECT_TRUE(f.world.logContains("game 3 has no web link"));
}

// No game is left to draw, so the refresh has to give up by itself and hide the image.
TEST(MainMenuManagerTest, WithEveryGameClickedThePromotionHidesAfterItsDraws) {
  MenuFixture f;
  makePromotions({1, 2, 3});
  f.open();
  f.menu().refreshPromoData();
  EXPECT_FALSE(f.active("Canvas/MainMenu/PromoImage"));
}

}  // namespace
