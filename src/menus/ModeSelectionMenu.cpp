/*
 * Turns a mode button's id into the global game mode and the next full-screen menu, working
 * through MainMenuManager::Instance, which must already be set. The mode stored here later decides
 * whether MainMenuManager::LoadLevel draws an environment at random or takes the given one.
 */
#include "menus/ModeSelectionMenu.h"

#include <algorithm>
#include <cstdio>

#include "menus/MainMenuManager.h"
#include "menus/MenuSupport.h"
#include "mission/SceneObjects.h"
#include "platform/device/settings.h"
#include "state/MConstants.h"

namespace game {
namespace {

// The free-driving lock lifts once the main career is past level 3.
constexpr int kFreeModeOpensAt = 4;
// What the testers' unlock raises coins, cash and the main career to.
constexpr int kTestLevel = 30;
constexpr int kTestGold = 500000;
constexpr int kTestCash = 50000;

// Prints 3.0f as "3", where std::to_string would give "3.000000".
std::string wholeNumber(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
  return text;
}

}  // namespace

void ModeSelectionMenu::onEnable() {
  // Only hides the overlay; below level 4 it stays as the scene set it.
  if (progress().LastUnlockedLevel >= kFreeModeOpensAt) setActiveIfSet(lockOverlay, false);
}

void ModeSelectionMenu::SelectMode(int id) {
  LoadLevel(id);
  sendMenuEvent("SelectMode", {{"GameMode", id}});
}

void ModeSelectionMenu::LoadLevel(int id) {
  MainMenuManager& menu = *MainMenuManager::Instance;
  switch (id) {
    case 1:
      MConstants::CurrentGameMode = GAME_MODES::FREE;
      menu.showMenu(MenuNames::VEHICLE_MENU);
      break;
    case 2:
      MConstants::CurrentGameMode = GAME_MODES::LEVEL;
      menu.showMenu(MenuNames::ENVIORNMENT_SELECTION);
      break;
    case 3:
      MConstants::CurrentGameMode = GAME_MODES::SNOW;
      menu.showMenu(MenuNames::ENVIORNMENT_SELECTION);
      break;
    // An unknown id leaves both the mode and the menu unchanged.
    default:
      break;
  }
}

void ModeSelectionMenu::showEndlessLockInfo() { setActiveIfSet(endlessModeInfo, true); }

void ModeSelectionMenu::hideEndlessLockInfo() { setActiveIfSet(endlessModeInfo, false); }

void ModeSelectionMenu::OnTestBuildUnlockClick() {
  clickCount += 1.0f;
  engine::Debug::log(" Click " + wholeNumber(clickCount));
  // The comparison is strict: with a threshold of 5, the sixth tap unlocks. The count is not
  // reset, so each later tap applies the raise again.
  if (clickCount <= static_cast<float>(engine::Settings::getInt("testCounterThreshold"))) return;
  PlayerDataSerializeable& record = progress();
  record.LastUnlockedLevel = std::max(record.LastUnlockedLevel, kTestLevel);
  record.PlayerGold = std::max(record.PlayerGold, kTestGold);
  record.PlayerCash = std::max(record.PlayerCash, kTestCash);
  saveProgress("ModeSelectionMenu.OnTestBuildUnlockClick");
  // The gold and cash texts would otherwise keep showing the old figures.
  MainMenuManager::Instance->RefreshData();
}

}  // namespace game
