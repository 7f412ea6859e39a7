/*
 * Holds garage rules that work on the player's record and the menu without keeping state of their
 * own.
 */
#include "menus/GarageRules.h"

namespace game {

bool buySelectedCar(PlayerDataSerializeable& record, const engine::Component& where) {
  PlayerCar& car = garageCar(record, where);
  if (!car.isLocked || record.PlayerGold < car.UnlockPrice) return false;
  record.PlayerGold -= car.UnlockPrice;
  car.isLocked = false;
  return true;
}

// With last = 5, stepping +1 from 5 gives 1, and -1 from 1 gives 5.
int ringStep(int car, int direction, int last) {
  const int next = car + direction;
  if (next > last) return 1;
  if (next < 1) return last;
  return next;
}

void closeConfirmedPopup(const engine::Ref<MainMenuManager>& menu, SubMenuNames popup) {
  MainMenuManager* manager = menu.get();
  // Another pop-up may have replaced this one by now, and must stay open.
  if (manager && manager->isSubMenuVisible && manager->currentSubMenu == popup) {
    manager->CloseSubMenu();
  }
}

}  // namespace game
