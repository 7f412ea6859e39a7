/*
 * Runs level selection for two careers that keep separate progress in one record. A helper picks
 * the fields of the current game mode, so that clicking and unlocking share the same code. A click
 * stores the chosen level and moves on to the game modes menu, while an unlock saves the progress
 * and redraws the level buttons.
 */
#include "menus/LevelSelectionMenuManager.h"

#include <optional>

#include "menus/LevelUIController.h"
#include "menus/MainMenuManager.h"
#include "menus/MenuSupport.h"
#include "monetization/AdsManager.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace game {
namespace {

constexpr float kAdNoticeSeconds = 0.5f;

// The progress of the career being played: the last unlocked level and the selection.
struct Career {
  // References into the record: writing through them changes the player's progress directly, so
  // they must not outlive it.
  std::int32_t& lastUnlocked;
  std::int32_t& selected;
};

std::optional<Career> careerOf(PlayerDataSerializeable& record) {
  if (MConstants::CurrentGameMode == GAME_MODES::LEVEL) {
    return Career{record.LastUnlockedLevel, record.currentSelectLevel};
  }
  if (MConstants::CurrentGameMode == GAME_MODES::SNOW) {
    return Career{record.LastUnlockedSnowMode, record.currentSelectLevelsnow};
  }
  // Other modes have no level progress here, so callers must test for an empty result.
  return std::nullopt;
}

}  // namespace

void LevelSelectionMenuManager::awake() { Instance = this; }

void LevelSelectionMenuManager::onEnable() {
  playerData = PlayerDataController::Instance.get();
  // The main career's selection in every mode, until a level is pressed.
  MConstants::CurrentLevelNumber = playerData->currentSelectLevel;
  if (AdsManager::instance && AdsManager::instance->isMenuAdReadyToShow()) {
    MainMenuManager::Instance->showSubMenu(SubMenuNames::VIEWING_AD);
    // The notice stays up for half a second before the ad is requested.
    invoke("showAd", kAdNoticeSeconds, [this] { showAd(); });
  }
}

void LevelSelectionMenuManager::showAd() {
  if (AdsManager::instance) AdsManager::instance->showChartBoostInterstial();
  // Closes the notice even when the ads object has gone in the meantime.
  MainMenuManager::Instance->CloseSubMenu();
}

void LevelSelectionMenuManager::onLevelClick(LevelUIController& button) {
  const int n = button.levelID;
  std::optional<Career> career = careerOf(progress());
  // The last unlocked level itself can be played: with 4 unlocked, a click on 4 passes and one on
  // 5 does nothing.
  if (!career || n > career->lastUnlocked) return;
  career->selected = n;
  MConstants::CurrentLevelNumber = n;
  SelectEnviornMent();
}

void LevelSelectionMenuManager::SelectEnviornMent() {
  MainMenuManager::Instance->openGameModesMenu();
}

void LevelSelectionMenuManager::UnlockLevelButtonClik() {
  // Set before the video is requested, so the flag is already in place when the ad starts.
  AdsManager::isUnLockLevel = true;
  // With no ads object nothing can be watched: the no-video pop-up, as the ads say.
  if (AdsManager::instance) {
    AdsManager::instance->ShowRewardedAdd();
  } else if (MainMenuManager::Instance) {
    MainMenuManager::Instance->showSubMenu(SubMenuNames::NO_VIDEO_POPUP);
  }
}

void LevelSelectionMenuManager::UnlockLevel() {
  if (std::optional<Career> career = careerOf(progress())) {
    career->lastUnlocked += 1;
    career->selected += 1;
    saveProgress("LevelSelectionMenuManager.UnlockLevel");
    MConstants::CurrentLevelNumber = career->selected;
  }
  // The buttons work out their badges from the record, so they are refreshed after it has changed.
  for (const auto& level : levelsList) {
    if (level) level->RefreshState();
  }
}

void LevelSelectionMenuManager::LoadLevel() {
  const int env = progress().CurrentEnvironment;
  if (env >= 1 && env <= 3) MainMenuManager::Instance->showMenu(MenuNames::VEHICLE_MENU);
}

}  // namespace game
