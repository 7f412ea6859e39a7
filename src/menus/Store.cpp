/*
 * Both grants run through giveGold, which opens the confirmation, adds the coins to the record and
 * saves; the main menu's data is refreshed only on confirmation.
 */
#include "menus/Store.h"

#include "menus/MainMenuManager.h"
#include "menus/MenuSupport.h"
#include "platform/ui/text.h"

namespace game {
namespace {

constexpr std::int32_t kFirstGrant = 10000;
constexpr std::int32_t kSecondGrant = 25000;

}  // namespace

void Store::awake() { instance = this; }

void Store::GiveGold1() { giveGold(kFirstGrant); }

void Store::GiveGold2() { giveGold(kSecondGrant); }

void Store::giveGold(std::int32_t amount) {
  MainMenuManager::Instance->showSubMenu(SubMenuNames::COINSPURCHASED);
  goldText->setText(std::to_string(amount));
  // Holds just the latest grant; the running total is in the record.
  goldAmount = amount;
  progress().PlayerGold += amount;
  saveProgress("Store");
}

void Store::OkayButton() { MainMenuManager::Instance->RefreshData(); }

}  // namespace game
