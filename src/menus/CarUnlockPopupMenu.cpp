/*
 * Shows the selected vehicle's upgrade or unlock price, read afresh from the record each time the
 * pop-up is enabled.
 */
#include "menus/CarUnlockPopupMenu.h"

#include <string>

#include "menus/GarageRules.h"
#include "platform/ui/text.h"
#include "state/PlayerDataController.h"

namespace game {

void CarUnlockPopupMenu::onEnable() {
  playerData = PlayerDataController::Instance.get();
  const PlayerCar& car = garageCar(*playerData, *this);
  requiredCoins->setText(std::to_string(isUpgrade ? car.UpgradePrice : car.UnlockPrice));
}

}  // namespace game
