#include "menus/OutOfCashMenu.h"

#include <algorithm>
#include <string>
#include <utility>

#include "menus/GarageRules.h"
#include "menus/MenuSupport.h"
#include "platform/ui/text.h"
#include "state/PlayerDataController.h"

namespace game {

void OutOfCashMenu::onEnable() {
  playerData = PlayerDataController::Instance.get();
  PlayerDataSerializeable& record = *playerData;
  const bool upgrade = std::exchange(isCarUpgrade, false);
  if (upgrade) {
    showShortfall(garageCar(record, *this).UpgradePrice, record.PlayerCash);
  } else if (isCarBuy) {
    showShortfall(garageCar(record, *this).UnlockPrice, record.PlayerGold);
  } else {
    showEnvironmentShortfall(record);
  }
}

// In 64 bits: a balance read from a save file may sit anywhere in the 32-bit range.
void OutOfCashMenu::showShortfall(long long price, long long balance) {
  requiredCoins->setText(std::to_string(std::max(price - balance, 0LL)));
  totalCoins->setText(std::to_string(balance));
}

// A save from before this environment existed has no entry for it: the balance alone.
void OutOfCashMenu::showEnvironmentShortfall(PlayerDataSerializeable& record) {
  if (const PlayerEnvironment* environment = environmentEntry(record, record.CurrentEnvironment)) {
    showShortfall(environment->UnlockPrice, record.PlayerGold);
    return;
  }
  requiredCoins->setText("");
  totalCoins->setText(std::to_string(record.PlayerGold));
}

}  // namespace game
