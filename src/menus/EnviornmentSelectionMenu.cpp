/*
 * Handles the choice and purchase of an environment. Choosing one records it, then either opens a
 * pop-up or loads its scene; confirming a purchase pays for the recorded choice and runs the
 * choice again.
 */
#include "menus/EnviornmentSelectionMenu.h"

#include "menus/MainMenuManager.h"
#include "menus/MenuSupport.h"
#include "menus/OutOfCashMenu.h"
#include "state/MConstants.h"

namespace game {
namespace {

const std::string* environmentScene(int id) {
  if (id == 1) return &MConstants::Env_1;
  if (id == 2) return &MConstants::Env_2;
  if (id == 3) return &MConstants::Env_3;
  return nullptr;
}

}  // namespace

void EnviornmentSelectionMenu::SelectEnviornMent(int id) {
  PlayerDataSerializeable& record = progress();
  const PlayerEnvironment* env = environmentEntry(record, id);
  if (!env) return;
  // Stored before the lock is tested, because the unlock step learns from this field which
  // environment to pay for.
  record.CurrentEnvironment = id;
  if (env->ID == id && env->isLocked) {
    // Coins equal to the price are enough: 500 coins against a price of 500 open the unlock
    // pop-up.
    if (record.PlayerGold < env->UnlockPrice) {
      OutOfCashMenu::isCarBuy = false;
      menuManger->showSubMenu(SubMenuNames::OUT_OF_CASH);
    } else {
      menuManger->showSubMenu(SubMenuNames::ENV_UNLOCK_POPUP);
    }
    return;
  }
  if (const std::string* scene = environmentScene(id)) engine::SceneManager::loadScene(*scene);
  menuManger->showSubMenu(SubMenuNames::LOADING);
  sendMenuEvent("SelectEnviroment", {{"Enviroment", id}});
}

void EnviornmentSelectionMenu::UnlockEnviornment() {
  PlayerDataSerializeable& record = progress();
  const int id = record.CurrentEnvironment;
  PlayerEnvironment* env = environmentEntry(record, id);
  // Only a locked environment the coins pay for: a second confirm pays nothing.
  if (!env || !env->isLocked || record.PlayerGold < env->UnlockPrice) return;
  record.PlayerGold -= env->UnlockPrice;
  env->isLocked = false;
  saveProgress("EnviornmentSelectionMenu.UnlockEnviornment");
  menuManger->RefreshData();
  // The lock is now off, so this second pass goes on to load the scene.
  SelectEnviornMent(id);
  sendMenuEvent("UnlockEnviroment", {{"Enviroment", id}});
}

}  // namespace game
