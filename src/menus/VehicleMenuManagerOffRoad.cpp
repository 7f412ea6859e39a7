/*
 * Switches display models on the spot, with no per-frame work. Opening settles which vehicle is
 * selected, shows it, redraws, and may put up an ad notice. refreshContent does more than draw: it
 * records an owned selection as the last unlocked vehicle, which a later opening falls back to.
 */
#include "menus/VehicleMenuManagerOffRoad.h"

#include "menus/GarageRules.h"
#include "menus/MenuSupport.h"
#include "mission/SceneObjects.h"
#include "monetization/AdsManager.h"
#include "platform/ui/text.h"
#include "state/PlayerDataController.h"

namespace game {
void VehicleMenuManagerOffRoad::onEnable() {
  playerData = PlayerDataController::Instance.get();
  PlayerDataSerializeable& record = *playerData;
  maxCars = static_cast<int>(GarageCars.size());
  // Browsing can leave a locked vehicle selected. With 2 the last owned one seen and 4 locked,
  // closing on 4 reopens the garage on 2.
  if (garageCar(record, *this).isLocked) record.CurrentSelectedVehicle = record.LastUnlockedVehicle;
  garageCar(record, *this);  // the last unlocked vehicle is saved data too
  currentCar = record.CurrentSelectedVehicle;
  carModel(currentCar, "onEnable").setActive(true);
  refreshContent();
  if (AdsManager::instance && AdsManager::instance->isMenuAdReadyToShow()) {
    menuManger->showSubMenu(SubMenuNames::VIEWING_AD);
    // The notice gets half a second on screen before showAd runs and closes it.
    invoke("showAd", kAdNoticeSeconds, [this] { showAd(); });
  }
}

void VehicleMenuManagerOffRoad::onDisable() {
  if (!playerData) return;
  const int index = playerData->CurrentSelectedVehicle - 1;
  // Closing tolerates a selection outside the list and simply hides nothing.
  if (hasEntry(GarageCars.size(), index)) setActiveIfSet(GarageCars[index], false);
}

void VehicleMenuManagerOffRoad::loadNextCar() { step(+1, kNextLockSeconds); }
void VehicleMenuManagerOffRoad::loadPreviousCar() { step(-1, kPreviousLockSeconds); }

void VehicleMenuManagerOffRoad::step(int direction, float lockSeconds) {
  if (!isMoveAble) return;
  isMoveAble = false;
  invoke("makeMoveAble", lockSeconds, [this] { makeMoveAble(); });
  previousCar = currentCar;
  currentCar = ringStep(currentCar, direction, maxCars);
  // Hiding comes before showing: in a ring of one both numbers name the same model, and the
  // reverse order would leave it hidden.
  carModel(previousCar, "step").setActive(false);
  carModel(currentCar, "step").setActive(true);
  lift(currentCar);
  playerData->CurrentSelectedVehicle = currentCar;
  refreshContent();
}

void VehicleMenuManagerOffRoad::lift(int car) {
  engine::Transform& model = carModel(car, "step").transform();
  glm::vec3 position = model.position();
  // try_emplace stores a height only on the first visit. A model at 1.0 gets 1.2, and a second
  // visit reads that 1.2 back instead of raising it to 1.4.
  position.y = shownHeight_.try_emplace(car, position.y + kShowLift).first->second;
  model.setPosition(position);
}

engine::GameObject& VehicleMenuManagerOffRoad::carModel(int car, const char* method) {
  return *entryAt(GarageCars, car - 1, *this, method, "GarageCars");
}

void VehicleMenuManagerOffRoad::Unlock() {
  closeConfirmedPopup(menuManger, SubMenuNames::CAR_UNLOCK_POPUP);
  if (!buySelectedCar(*playerData, *this)) return;
  saveProgress("VehicleMenuManagerOffRoad.Unlock");
  menuManger->RefreshData();
  refreshContent();
  sendMenuEvent("Unlock", {{"CarId", garageCar(*playerData, *this).ID}});
}

void VehicleMenuManagerOffRoad::ShowRewardedAdd() {
  AdsManager::isUnLockLevel = false;
  AdsManager::isRevive = false;
  if (AdsManager::instance) AdsManager::instance->ShowRewardedAdd();
  sendMenuEvent("ShowRewardedAdd", {{"Positon", "Garage"}});
}

void VehicleMenuManagerOffRoad::refreshContent() {
  PlayerDataSerializeable& record = *playerData;
  const PlayerCar& car = garageCar(record, *this);
  BuyButton->setActive(car.isLocked);
  carLock->setActive(car.isLocked);
  // Runs on every redraw, so stepping onto an owned vehicle is enough to make it the fallback; a
  // locked one leaves the earlier value.
  if (!car.isLocked) record.LastUnlockedVehicle = record.CurrentSelectedVehicle;
  BuyPrice->setText(std::to_string(car.UnlockPrice));
}

void VehicleMenuManagerOffRoad::showAd() {
  if (AdsManager::instance) AdsManager::instance->showChartBoostInterstial();
  // The notice is closed even when there is no ad manager to show anything.
  if (MainMenuManager::Instance) MainMenuManager::Instance->CloseSubMenu();
}

}  // namespace game
