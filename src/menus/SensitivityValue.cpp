/*
 * Carries one number between the slider owners, the saved record and the HUD's process-wide value;
 * only keepSensitivity writes it to storage.
 */
#include "menus/SensitivityValue.h"

#include <algorithm>

#include "menus/MenuSupport.h"
#include "mission/HudMenuManager.h"
#include "state/PlayerDataController.h"

namespace game {

float startingSensitivity(float fallback) {
  if (!PlayerDataController::Instance) return fallback;
  // A recorded 0 starts the slider at 0.3 and 0.8 stays 0.8; the fallback above skips this floor.
  return std::max(PlayerDataController::Instance->playerData.SensivityValue, kMinSensitivity);
}

void sensitivityChanged(float v) {
  if (PlayerDataController::Instance) PlayerDataController::Instance->playerData.SensivityValue = v;
  HudMenuManager::sensitivity = v;
}

void keepSensitivity(float v, const char* who) {
  if (!PlayerDataController::Instance) return;
  PlayerDataController::Instance->playerData.SensivityValue = v;
  saveProgress(who);
}

}  // namespace game
