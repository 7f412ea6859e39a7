// The level list of both careers: badges and highlights, starting a level, the unlock
// of the next level, the way to the garage, and the rank-up pop-up.
#include <gtest/gtest.h>

#include "menu_rig.h"
#include "monetization/AdsManager.h"

using game::GAME_MODES;
using game::MConstants;
using game::MenuNames;
using game::SubMenuNames;
using menus_test::levelPath;
using menus_test::MenuFixture;

namespace {

// What one level button shows: video badge, lock, plain button, highlight.
struct Shows {
  // The field order is the order of the braces in shows() and in the expected rows, so {false,
  // true, true, false} reads as a lock over a button that is still there, without a highlight.
  bool freeLocked, locked, button, current;
  bool operator==(const Shows&) const = default;
};

// Reads the scene's objects and not the record, so a change of the career counts only once the
// buttons have been redrawn.
Shows shows(MenuFixture& f, int level) {
  const std::string path = levelPath(level);
  return {f.active(path + "/FreeLocked"), f.active(path + "/Lock"), f.active(path + "/Button"),
          f.active(path + "/Current")};
}

// The level list opened in `mode` with the career at last unlocked `last`, selected
// `selected`.
MenuFixture& toLevels(MenuFixture& f, GAME_MODES mode, int last, int selected) {
  // Both careers get the same numbers, so one set-up serves every mode.
  f.prepare([&](game::PlayerDataSerializeable& r) {
    r.LastUnlockedLevel = r.LastUnlockedSnowMode = last;
    r.currentSelectLevel = r.currentSelectLevelsnow = selected;
  });
  f.open();
  // The mode has to be in place before the list is shown, because the buttons take their state
  // from it: with the same record a locked level keeps its plain button in the main career and
  // loses it on snow.
  MConstants::CurrentGameMode = mode;
  f.menu().showMenu(MenuNames::ENVIORNMENT_SELECTION);
  return f;
}

// Level 6 is last unlocked + 1, the one level that could offer a video; with none to watch it
// looks like level 30. The main career draws lock and highlight over the plain button, while snow
// shows them in place of it. Free driving touches none of the four objects, so all of them stay
// active.
TEST(LevelSelectionTest, TheButtonsShowTheCareersLocksAndSelection) {
  struct Case {
    const char* name;
    GAME_MODES mode;
    int level;
    Shows expected;
  };
  // Last unlocked 5, selected 3; no video to watch.
  const Case cases[] = {
      {"main, unlocked", GAME_MODES::LEVEL, 1, {false, false, true, false}},
      {"main, selected", GAME_MODES::LEVEL, 3, {false, false, true, true}},
      {"main, the next without a video", GAME_MODES::LEVEL, 6, {false, true, true, false}},
      {"main, further", GAME_MODES::LEVEL, 30, {false, true, true, false}},
      {"snow, unlocked", GAME_MODES::SNOW, 1, {false, false, true, false}},
      {"snow, selected", GAME_MODES::SNOW, 3, {false, false, false, true}},
      {"snow, locked", GAME_MODES::SNOW, 6, {false, true, false, false}},
      {"free driving leaves the scene's states", GAME_MODES::FREE, 30, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFixture f;
    toLevels(f, c.mode, 5, 3);
    EXPECT_EQ(shows(f, c.level), c.expected);
    EXPECT_EQ(f.text(levelPath(c.level) + "/Number"), std::to_string(c.level));
  }
}

TEST(LevelSelectionTest, OpeningTheListTakesTheMainCareersSelectionInEveryMode) {
  MenuFixture f;
  f.prepare([](game::PlayerDataSerializeable& r) { r.currentSelectLevelsnow = 9; });
  toLevels(f, GAME_MODES::SNOW, 12, 7);
  EXPECT_EQ(MConstants::CurrentLevelNumber, 7);
}

// A start shows in three places at once: the current level number, the selection of the career
// being played, and the loading pop-up (5). The scene follows later.
TEST(LevelSelectionTest, PressingAnUnlockedLevelSelectsAndStartsIt) {
  struct Case {
    const char* name;
    GAME_MODES mode;
    int level;
    bool starts;
    // Null for a press that starts nothing; it is read only after those cases have left the loop
    // body.
    const std::string* scene;
  };
  // The environments repeat every three levels: level 5 gives (5 - 1) % 3 = 1, the second one, and
  // level 3 gives 2, the third.
  const Case cases[] = {
      {"main career level 5", GAME_MODES::LEVEL, 5, true, &MConstants::Env_2},
      {"snow career level 3", GAME_MODES::SNOW, 3, true, &MConstants::Env_3},
      {"a locked level", GAME_MODES::LEVEL, 6, false, nullptr},
      {"free driving", GAME_MODES::FREE, 1, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFixture f;
    toLevels(f, c.mode, 5, 1);
    f.world.click(levelPath(c.level) + "/Button");
    const game::PlayerDataSerializeable& r = f.record();
    if (!c.starts) {
      EXPECT_TRUE(f.shownPopups().empty());
      EXPECT_EQ(MConstants::CurrentLevelNumber, 1);
      EXPECT_EQ(r.currentSelectLevel, 1);
      EXPECT_EQ(r.currentSelectLevelsnow, 1);
      // The same 1.5 s that a real start is given below, so a late scene change would be noticed
      // here.
      f.world.runFor(1.5);
      EXPECT_EQ(f.sceneName(), "test");
      continue;
    }
    EXPECT_EQ(MConstants::CurrentLevelNumber, c.level);
    // Each career keeps its own selection, so the field to check depends on the mode.
    EXPECT_EQ(c.mode == GAME_MODES::LEVEL ? r.currentSelectLevel : r.currentSelectLevelsnow,
              c.level);
    EXPECT_EQ(f.shownPopups(), std::vector<int>{5});
    ASSERT_TRUE(f.world.runUntil([&] { return f.sceneName() != "test"; }, 1.5));
    EXPECT_EQ(f.sceneName(), *c.scene);
    // The live record was checked before the scene changed; from here the choice has to be found
    // in the save.
    const game::PlayerDataSerializeable saved = f.savedRecord();
    EXPECT_EQ(c.mode == GAME_MODES::LEVEL ? saved.currentSelectLevel : saved.currentSelectLevelsnow,
              c.level);
  }
}

// Both numbers go up by one from where they were: unlocked 5 to 6, selected 3 to 4. The selection
// does not jump to the newly opened level 6.
TEST(LevelSelectionTest, UnlockingTheNextLevelMovesTheCareerOnAndRefreshesTheButtons) {
  struct Case {
    GAME_MODES mode;
    int last, selected;  // after
  };
  for (const Case& c : {Case{GAME_MODES::LEVEL, 6, 4}, Case{GAME_MODES::SNOW, 6, 4},
                        Case{GAME_MODES::FREE, 5, 3}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    MenuFixture f;
    toLevels(f, c.mode, 5, 3);
    // With the old save gone, a file found afterwards can only come from UnlockLevel(): one is
    // expected for the two careers and none for free driving.
    std::filesystem::remove(f.world.dataDir() / "GameState.Gd");
    game::LevelSelectionMenuManager::Instance->UnlockLevel();
    const game::PlayerDataSerializeable& r = f.record();
    const bool snow = c.mode == GAME_MODES::SNOW;
    EXPECT_EQ(snow ? r.LastUnlockedSnowMode : r.LastUnlockedLevel, c.last);
    EXPECT_EQ(snow ? r.currentSelectLevelsnow : r.currentSelectLevel, c.selected);
    // In free driving this and the check of c.last cover both careers, and both stay at 5.
    EXPECT_EQ(snow ? r.LastUnlockedLevel : r.LastUnlockedSnowMode, 5);  // the other career
    if (c.mode == GAME_MODES::FREE) {
      EXPECT_FALSE(std::filesystem::exists(f.world.dataDir() / "GameState.Gd"));
      continue;
    }
    EXPECT_EQ(f.savedRecord(), r);
    EXPECT_EQ(MConstants::CurrentLevelNumber, 4);
    // The list was not reopened, so these states show that UnlockLevel() redrew the buttons: 6
    // lost its lock, the highlight went from 3 to 4, and 7 is still locked.
    EXPECT_FALSE(shows(f, 6).locked);
    EXPECT_TRUE(shows(f, 4).current);
    EXPECT_FALSE(shows(f, 3).current);
    EXPECT_TRUE(shows(f, 7).locked);
  }
}

// The press marks the pending reward as a level unlock even though no video can play; the career
// itself stays at 5 and the player gets pop-up 10.
TEST(LevelSelectionTest, WithoutTheAdsObjectTheVideoUnlockSaysNoVideo) {
  MenuFixture f;
  toLevels(f, GAME_MODES::LEVEL, 5, 3);
  f.world.click("Canvas/EnvironmentSelection/Levels/UnlockVideo");
  EXPECT_EQ(f.shownPopups(), std::vector<int>{10});
  EXPECT_TRUE(game::AdsManager::isUnLockLevel);  // until a watched video takes it
  EXPECT_EQ(f.record().LastUnlockedLevel, 5);
}

// 0 and 4 lie just outside the valid range 1 to 3. For them LoadLevel() leaves the level list on
// screen instead of opening the garage.
TEST(LevelSelectionTest, TheWayToTheGarageNeedsAKnownEnvironment) {
  for (int env : {0, 1, 3, 4}) {
    SCOPED_TRACE(env);
    MenuFixture f;
    toLevels(f, GAME_MODES::LEVEL, 5, 3);
    f.record().CurrentEnvironment = env;
    game::LevelSelectionMenuManager::Instance->LoadLevel();
    const bool known = env >= 1 && env <= 3;
    EXPECT_EQ(f.shown(MenuNames::VEHICLE_MENU), known);
    EXPECT_EQ(f.shown(MenuNames::ENVIORNMENT_SELECTION), !known);
  }
}

// The pop-up offers the record's rank plus one, and a claim stores that rank and adds 50 coins.
TEST(LevelSelectionTest, TheRankUpPopUpPaysOncePerShowing) {
  MenuFixture f;
  f.prepare([](game::PlayerDataSerializeable& r) {
    r.Rank = 4;
    r.PlayerGold = 100;
  });
  // Set before the menu opens, because the menu looks at the flag on entering.
  game::MainMenuManager::isRankUp = true;
  f.open();
  ASSERT_EQ(f.shownPopups(), std::vector<int>{8});
  EXPECT_EQ(f.text("Canvas/Popups/LevelUp/Coins"), "50");
  EXPECT_EQ(f.text("Canvas/Popups/LevelUp/Rank"), "5");
  f.world.click("Canvas/Popups/LevelUp/Claim");
  // The second press must pay nothing: 100 + 50 gives 150, not 200.
  f.world.click("Canvas/Popups/LevelUp/Claim");
  EXPECT_EQ(f.savedRecord().PlayerGold, 150);
  EXPECT_EQ(f.savedRecord().Rank, 5);
  EXPECT_EQ(f.text("Canvas/MainMenu/Rank"), "4");  // until the next refresh
  f.menu().CloseSubMenu();
  // A new showing makes the claim payable again and works from the stored rank, so 5 leads to 6
  // and the coins go from 150 to 200.
  f.menu().showSubMenu(SubMenuNames::LEVEL_UP);
  EXPECT_EQ(f.text("Canvas/Popups/LevelUp/Rank"), "6");
  f.world.click("Canvas/Popups/LevelUp/Claim");
  EXPECT_EQ(f.savedRecord().PlayerGold, 200);
  EXPECT_EQ(f.savedRecord().Rank, 6);
}

}  // namespace
