// Leaving a mission by its results or pause buttons reopens the menus where the player
// goes on: the mode selection, or the level list after the last level.
#include <gtest/gtest.h>

#include "menu_rig.h"
#include "mission/hud_scene.h"

using game::GAME_MODES;
using game::MainMenuManager;
using game::MConstants;
using game::MenuNames;

namespace {

// Plays each exit from end to end: a won mission ends, a button is clicked, the menu scene loads,
// and the manager must stand at the expected menu.
TEST(ReturnFromMissionTest, TheMissionsExitsOpenTheMenuTheyAskFor) {
  struct Case {
    const char* name;
    const char* button;
    int level;
    MenuNames shown;
  };
  const Case cases[] = {
      {"results, back to the menus", "Results/Panel/Continue", 4, MenuNames::MODE_SELCT_MENU},
      {"results, next after the last level", "Results/Panel/Next", 30,
       MenuNames::ENVIORNMENT_SELECTION},
      {"pause, exit", "Pause/Exit", 4, MenuNames::MODE_SELCT_MENU},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mission_test::HudFixture f(c.level, GAME_MODES::LEVEL);
    // The names must be registered before the click, which loads the menu scene by name.
    menus_test::registerScenes();
    f.world.step();
    MConstants::isPlayerWin = true;
    f.hud().GameOver();
    f.world.step();
    // rfind from position 0 is a starts-with test. The pause panel is activated by hand so that
    // its Exit button can be clicked.
    if (std::string(c.button).rfind("Pause", 0) == 0) {
      f.world.find("Canvas/Hud/Pause")->setActive(true);
    }
    f.world.click(std::string("Canvas/Hud/") + c.button);
    ASSERT_TRUE(f.world.runUntil(
        [] { return engine::SceneManager::activeScene().name() == MConstants::MenuScene; }, 1));
    f.world.step();
    ASSERT_TRUE(MainMenuManager::Instance);
    EXPECT_EQ(MainMenuManager::Instance->currentMenuName, c.shown);
    // The main menu lies beneath the opened one on the stack.
    EXPECT_EQ(MainMenuManager::Instance->menusStack,
              (std::vector<MenuNames>{MenuNames::MAIN_MENU, c.shown}));
    // Both flags must be cleared once used, or they would still be set at the next menu load.
    EXPECT_FALSE(MainMenuManager::isGoToGrage);
    EXPECT_FALSE(MainMenuManager::isgotolevels);
  }
}

}  // namespace
