/*
 * Fills in the unlock price of the record's current environment on enable; without an entry for
 * it, the text stays as it was.
 */
#include "menus/EnvironmentPopupManager.h"

#include "menus/MenuSupport.h"
#include "platform/ui/text.h"
#include "state/PlayerDataController.h"

namespace game {

void EnvironmentPopupManager::onEnable() {
  playerData = PlayerDataController::Instance.get();
  PlayerDataSerializeable& record = *playerData;
  if (const PlayerEnvironment* env = environmentEntry(record, record.CurrentEnvironment)) {
    requiredCoins->setText(std::to_string(env->UnlockPrice));
  }
}

}  // namespace game
