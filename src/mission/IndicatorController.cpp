/*
 * Switches its own object off at start if the saved mode is 1.
 */
#include "mission/IndicatorController.h"

#include "state/PlayerDataController.h"

namespace game {

void IndicatorController::start() {
  if (PlayerDataController::Instance &&
      PlayerDataController::Instance->playerData.CurrentMode == 1) {
    gameObject().setActive(false);
  }
}

}  // namespace game
