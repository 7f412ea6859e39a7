// The mode choice, its free-driving lock and the testers' hidden unlock.
#include <gtest/gtest.h>

#include "menu_rig.h"

using game::GAME_MODES;
using game::MConstants;
using game::MenuNames;
using menus_test::MenuFixture;

namespace {

// The same path that menuPath builds for the mode selection; the tests append child names to it.
constexpr const char* kModes = "Canvas/ModeSelection";

TEST(ModeSelectionMenuTest, EachModeButtonSetsTheModeAndOpensItsMenu) {
  struct Case {
    int id;
    GAME_MODES mode;
    MenuNames shown;
  };
  const Case cases[] = {
      {1, GAME_MODES::FREE, MenuNames::VEHICLE_MENU},
      {2, GAME_MODES::LEVEL, MenuNames::ENVIORNMENT_SELECTION},
      {3, GAME_MODES::SNOW, MenuNames::ENVIORNMENT_SELECTION},
      {4, GAME_MODES::SNOW, MenuNames::MODE_SELCT_MENU},  // an unknown id changes nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    MenuFixture f;
    f.open();
    // Starts from SNOW so that id 4 can show the mode is left alone. For id 3 the mode was SNOW
    // already, and the opened menu is the proof there.
    MConstants::CurrentGameMode = GAME_MODES::SNOW;
    f.world.click("Canvas/MainMenu/Play");
    EXPECT_EQ(f.events("MainMenuPlay"), 1);
    // Called directly because the scene has buttons for ids 1 to 3 only, and id 4 must be tried
    // too.
    f.world.find(kModes)->getComponent<game::ModeSelectionMenu>()->SelectMode(c.id);
    EXPECT_EQ(MConstants::CurrentGameMode, c.mode);
    EXPECT_EQ(f.shownMenus(), std::vector<int>{static_cast<int>(c.shown)});
    auto events = engine::Analytics::eventsNamed("SelectMode");
    // The choice is reported even for the unknown id: id 4 still gives one event, with GameMode
    // "4".
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(*events[0].parameter("GameMode"), std::to_string(c.id));
  }
}

TEST(ModeSelectionMenuTest, TheFreeDrivingLockLiftsOncePastLevelThree) {
  for (int last : {3, 4}) {
    SCOPED_TRACE(last);
    MenuFixture f;
    f.prepare([&](game::PlayerDataSerializeable& r) { r.LastUnlockedLevel = last; });
    f.open();
    f.menu().StartMenuDrive();
    // With level 3 unlocked the overlay stays; with level 4 it is gone.
    EXPECT_EQ(f.active(std::string(kModes) + "/FreeLock"), last < 4);
  }
}

TEST(ModeSelectionMenuTest, TheHiddenCounterUnlocksAfterItsThresholdAndNeverLowers) {
  struct Case {
    const char* name;
    int level, gold, cash;
    int expectedLevel, expectedGold, expectedCash;
  };
  // Each value becomes the larger of what the player has and the unlock's own. The second player
  // goes from level 12 to 30 but keeps 600000 gold and 90000 cash, as both exceed 500000 and
  // 50000.
  const Case cases[] = {
      {"a new player", 1, 500, 2000, 30, 500000, 50000},
      {"a richer player keeps what is more", 12, 600000, 90000, 30, 600000, 90000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFixture f;
    f.prepare([&](game::PlayerDataSerializeable& r) {
      r.LastUnlockedLevel = c.level;
      r.PlayerGold = c.gold;
      r.PlayerCash = c.cash;
    });
    f.open();
    f.menu().StartMenuDrive();
    for (int tap = 1; tap <= 5; ++tap) f.world.click(std::string(kModes) + "/Test");
    EXPECT_TRUE(f.world.logContains(" Click 5"));
    EXPECT_EQ(f.record().PlayerGold, c.gold);  // the threshold itself does nothing
    // The sixth tap is the first to pass the threshold of five.
    f.world.click(std::string(kModes) + "/Test");
    // Checks the record in memory and the one on disk, so an unlock that was not saved would fail.
    for (const auto& r : {f.record(), f.savedRecord()}) {
      EXPECT_EQ(r.LastUnlockedLevel, c.expectedLevel);
      EXPECT_EQ(r.PlayerGold, c.expectedGold);
      EXPECT_EQ(r.PlayerCash, c.expectedCash);
    }
    // The main menu is hidden by now, yet its gold text must already show the new amount.
    EXPECT_EQ(f.text("Canvas/MainMenu/Gold"), std::to_string(c.expectedGold));
    f.record().PlayerGold = 1;  // every further tap raises again
    f.world.click(std::string(kModes) + "/Test");
    EXPECT_EQ(f.savedRecord().PlayerGold, 500000);
  }
}

}  // namespace
