#include "menus/LevelUpMenuManager.h"

#include "menus/MenuSupport.h"
#include "platform/ui/text.h"
#include "state/PlayerDataController.h"

namespace game {

void LevelUpMenuManager::onEnable() {
  playerData = PlayerDataController::Instance.get();
  requiredCoins->setText(std::to_string(Reward));
  rankText->setText(std::to_string(playerData->Rank + 1));
  rewarded_ = false;
}

void LevelUpMenuManager::giveReward() {
  // One rank and one reward per showing of the pop-up, however often its button is hit.
  if (rewarded_) return;
  rewarded_ = true;
  PlayerDataSerializeable& record = *playerData;
  record.PlayerGold += Reward;
  record.Rank += 1;
  saveProgress("LevelUpMenuManager.giveReward");
}

}  // namespace game
