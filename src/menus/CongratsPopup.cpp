#include "menus/CongratsPopup.h"

#include "menus/MenuSupport.h"
#include "platform/ui/text.h"
#include "state/PlayerDataController.h"

namespace game {

void CongratsPopup::onEnable() {
  playerData = PlayerDataController::Instance.get();
  requiredCoins->setText(std::to_string(Reward));
  rewarded_ = false;
}

void CongratsPopup::giveReward() {
  // One watched video opens the pop-up once: its button pays once.
  if (rewarded_) return;
  rewarded_ = true;
  playerData->PlayerGold += Reward;
  saveProgress("CongratsPopup.giveReward");
}

}  // namespace game
