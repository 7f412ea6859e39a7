/*
 * Runs a garage around the record's selected vehicle: stepping changes it, and refreshContent
 * redraws prices, buttons and bars from it. A step only prepares the switch; update then moves the
 * leaving model frame by frame, and the new one appears once that model is near the target. Buying
 * and upgrading both close the pop-up, check, pay, save and then redraw.
 */
#include "menus/VehicleMenuManager.h"

#include <glm/geometric.hpp>

#include "menus/GarageRules.h"
#include "menus/MenuSupport.h"
#include "mission/SceneObjects.h"
#include "monetization/AdsManager.h"
#include "platform/core/math.h"
#include "platform/media/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/PlayerDataController.h"

namespace game {
namespace {

// The leaving vehicle has arrived once it is this close to the target.
constexpr float kArrivedDistance = 2.0f;

void fillBars(const std::vector<engine::Ref<engine::Image>>& bars, float value, float max) {
  const float now = value / max;
  const float next = VehicleMenuManager::upgraded(value) / max;
  // A speed of 110 against the maximum of 220 fills image 1 to 0.5 and the others to 0.55.
  for (std::size_t i = 0; i < bars.size(); ++i) bars[i]->setFillAmount(i == 1 ? now : next);
}

void enableAnimator(engine::GameObject& model) {
  if (auto* animator = model.getComponent<engine::Animator>()) animator->setEnabled(true);
}

}  // namespace

void VehicleMenuManager::onEnable() {
  isMoveAble = true;
  playerData = PlayerDataController::Instance.get();
  garageCar(*playerData, *this);  // keeps a saved selection among the vehicles
  currentCar = playerData->CurrentSelectedVehicle;
  showCar(currentCar);
  refreshContent();
}

void VehicleMenuManager::onDisable() {
  if (!playerData) return;
  engine::GameObject& shown = carModel(playerData->CurrentSelectedVehicle, "onDisable");
  shown.transform().setPosition(target->position());
  shown.setActive(false);
}

void VehicleMenuManager::update() {
  if (move) driveOff();
}

void VehicleMenuManager::loadNextCar() { step(+1); }
void VehicleMenuManager::loadPreviousCar() { step(-1); }

void VehicleMenuManager::step(int direction) {
  if (!isMoveAble) return;
  // A press during the drive would overwrite previousCar, and driveOff would lose track of the
  // model still on its way; the lock holds such presses back for its duration.
  isMoveAble = false;
  invoke("makeMoveAble", kStepLockSeconds, [this] { makeMoveAble(); });
  previousCar = currentCar;
  currentCar = ringStep(currentCar, direction, maxCars);
  // The record follows at once, so the texts and buttons already describe the new vehicle while
  // the old model is still leaving.
  playerData->CurrentSelectedVehicle = currentCar;
  move = true;
  isReset = false;
  refreshContent();
}

void VehicleMenuManager::driveOff() {
  engine::Transform& leaving = carModel(previousCar, "update").transform();
  const glm::vec3 goal = target->position();
  // Checked before each move: at speed 10 a frame of 0.02 s covers 0.2 units, and driving goes on
  // until less than 2 remain.
  if (glm::distance(leaving.position(), goal) >= kArrivedDistance) {
    leaving.setPosition(
        engine::moveTowards(leaving.position(), goal, speed * engine::Time::deltaTime()));
    return;
  }
  isReset = true;
  // Stops update from calling driveOff again, so the parking and the reveal below happen once per
  // step.
  move = false;
  leaving.setPosition(kParkPosition);
  leaving.gameObject().setActive(false);
  showCar(currentCar);
}

void VehicleMenuManager::showCar(int car) {
  engine::GameObject& model = carModel(car, "showCar");
  enableAnimator(model);
  model.setActive(true);
}

engine::GameObject& VehicleMenuManager::carModel(int car, const char* method) {
  return *entryAt(GarageCars, car - 1, *this, method, "GarageCars");
}

void VehicleMenuManager::Unlock() {
  closeConfirmedPopup(menuManger, SubMenuNames::CAR_UNLOCK_POPUP);
  // A refused purchase ends here, with the pop-up closed but no save, redraw or event.
  if (!buySelectedCar(*playerData, *this)) return;
  saveProgress("VehicleMenuManager.Unlock");
  menuManger->RefreshData();
  refreshContent();
  sendMenuEvent("Unlock", {{"CarId", garageCar(*playerData, *this).ID}});
}

void VehicleMenuManager::upgrade() {
  // Refers to the entry in the record itself, so the raises below are what gets saved; a copy
  // would lose them.
  PlayerCar& car = garageCar(*playerData, *this);
  closeConfirmedPopup(menuManger, SubMenuNames::CAR_UPGRADE_POPUP);
  // Either sign of a finished vehicle blocks payment, so one at level 5 without the flag can't be
  // charged again.
  const bool maxedOut = car.isFullyUpgraded || car.UpgradeLevel >= kMaxUpgradeLevel;
  if (car.isLocked || maxedOut || playerData->PlayerCash < car.UpgradePrice) return;
  playerData->PlayerCash -= car.UpgradePrice;
  car.UpgradeLevel += 1;
  // Upgrades compound: 100 becomes 110 and then 121, not 120.
  car.Speed = upgraded(car.Speed);
  car.Acceleration = upgraded(car.Acceleration);
  car.Control = upgraded(car.Control);
  car.N2O = upgraded(car.N2O);
  // This flag, not the level, is what refreshButtons reads to replace the upgrade button.
  if (car.UpgradeLevel >= kMaxUpgradeLevel) car.isFullyUpgraded = true;
  saveProgress("VehicleMenuManager.upgrade");
  menuManger->RefreshData();
  refreshContent();
  sendMenuEvent("Upgrade", {{"CarId", car.ID}});
}

void VehicleMenuManager::ShowRewardedAdd() {
  AdsManager::isUnLockLevel = false;
  if (AdsManager::instance) AdsManager::instance->ShowRewardedAdd();
  sendMenuEvent("ShowRewardedAdd", {{"Positon", "Garage"}});
}

void VehicleMenuManager::refreshContent() {
  const PlayerCar& car = garageCar(*playerData, *this);
  refreshButtons(car);
  BuyPrice->setText(std::to_string(car.UnlockPrice));
  UpgradePrice->setText(std::to_string(car.UpgradePrice));
  refreshBars(car);
}

void VehicleMenuManager::refreshButtons(const PlayerCar& car) {
  // The three buttons exclude one another: a locked vehicle offers only buying, and an owned one
  // shows either the upgrade or the fully upgraded button.
  BuyButton->setActive(car.isLocked);
  UpgradeButton->setActive(!car.isLocked && !car.isFullyUpgraded);
  FullyUpgradedButton->setActive(!car.isLocked && car.isFullyUpgraded);
  carLock->setActive(car.isLocked);
}

void VehicleMenuManager::refreshBars(const PlayerCar& car) {
  fillBars(SpeedBars, car.Speed, MAX_SPEED);
  fillBars(AccBars, car.Acceleration, MAX_ACC);
  fillBars(CtrlBars, car.Control, MAX_CTRL);
  fillBars(N2oBars, car.N2O, MAX_N2O);
}

}  // namespace game
