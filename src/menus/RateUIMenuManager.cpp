/*
 * Runs a two-step prompt that restarts at UI1 on each enable and moves to UI2 through
 * enjoyingGame. Rating and declining both hide the prompt and mark the record as done, while
 * closeRateUs hides it without the mark.
 */
#include "menus/RateUIMenuManager.h"

#include "menus/MenuSupport.h"
#include "platform/device/application.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace game {
namespace {

// Saved with the next save of the record.
void markRated() {
  // Checked first because progress() throws without an owner.
  if (PlayerDataController::Instance) progress().isRateUSDone = true;
}

}  // namespace

void RateUIMenuManager::onEnable() {
  UI1->setActive(true);
  UI2->setActive(false);
}

void RateUIMenuManager::enjoyingGame() {
  UI1->setActive(false);
  UI2->setActive(true);
}

void RateUIMenuManager::RateUSURL() {
  gameObject().setActive(false);
  engine::Application::openURL(MConstants::RATE_US());
  markRated();
}

void RateUIMenuManager::NeverShoRateUS() {
  gameObject().setActive(false);
  markRated();
}

void RateUIMenuManager::closeRateUs() { gameObject().setActive(false); }

}  // namespace game
