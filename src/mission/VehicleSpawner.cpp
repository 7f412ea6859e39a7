/*
 * Puts the player's vehicle into the scene and connects it to the camera, the driving buttons and
 * the goods it carries. awake reads the saved choice and installs hooks in the driving packages;
 * Spawn then takes a start point, creates the vehicle and remembers it in playerTransform.
 * ResetCar and switchVehicle work through that same reference, so it has to follow whichever
 * vehicle is being driven. Revives go back to the reset point held by CheckPointController, which
 * a level's start marker fills first.
 */
#include "mission/VehicleSpawner.h"

#include <algorithm>
#include "platform/core/process_reset.h"

#include "mission/CheckPointController.h"
#include "mission/GoodsCopntroller.h"
#include "mission/HudMenuManager.h"
#include "mission/Level.h"
#include "mission/LevelsManager.h"
#include "mission/SceneObjects.h"
#include "monetization/AdsManager.h"
#include "platform/core/scene_manager.h"
#include "platform/device/application.h"
#include "platform/media/animator.h"
#include "platform/media/quality_settings.h"
#include "platform/packages/birds/bird_flock.h"
#include "platform/packages/racecar/ai_race_car.h"
#include "platform/packages/racecar/race_car_hooks.h"
#include "platform/packages/vehicle/car_controller.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "platform/packages/vehicle/vehicle_settings.h"
#include "platform/physics/rigidbody.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace game {

namespace {

const bool instanceReset = engine::ProcessReset::add([] { VehicleSpawner::instance.reset(); });

// Drops the tilt of a spawn marker: only the heading stays. A marker turned half round
// about x or z has no heading left, and the vehicle stands upright.
glm::quat headingOnly(glm::quat q) {
  // The turn about y lives in w and y, so clearing x and z and rescaling to length one keeps just
  // that turn. For example, w, x, y and z all 0.5 become w and y of about 0.707, a quarter turn.
  q.x = 0.0f;
  q.z = 0.0f;
  float length = glm::length(q);
  return length > 0.0f ? q / length : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void showCameraTutorial() {
  // The camera calls this whenever its orbit mode is enabled, which can happen in a scene without
  // a HUD.
  if (!HudMenuManager::instance) return;
  // Level 4 teaches the joystick instead.
  setActiveIfSet(HudMenuManager::instance->CameraTutorial, MConstants::CurrentLevelNumber != 4);
}

void hookCamera(engine::vehicle::VehicleCamera* camera) {
  if (camera) camera->onOrbitModeEnabled = showCameraTutorial;
}

void raiseTopSpeedByRank(engine::racecar::AIRaceCar& car) {
  if (!PlayerDataController::Instance) return;
  float rank = static_cast<float>(PlayerDataController::Instance->playerData.Rank);
  // Each rank adds a tenth of the car's own top speed, up to a limit of 200. A car with 150 gets
  // 180 at rank 2; at rank 5 it would get 225 and is held at 200.
  car.topSpeed = std::min(car.topSpeed + car.topSpeed / 10.0f * rank, 200.0f);
}

void hookBirdFlocks() {
  // Inactive flocks too: they may be switched on later with their world block.
  engine::Engine::require().forEachLoadedObject([](engine::GameObject& object) {
    for (auto* flock : object.getComponents<engine::BirdFlock>()) {
      // All flocks share one flag, so the first bird removed lowers it for every flock.
      flock->takeOffWhen = [] { return MConstants::Isbirfly; };
      flock->onBirdRemoved = [] { MConstants::Isbirfly = false; };
    }
  });
}

}  // namespace

void VehicleSpawner::awake() {
  cam = engine::findObjectOfType<engine::vehicle::VehicleCamera>();
  instance = this;
  bool highQuality = false;
  if (PlayerDataController::Instance) {
    const PlayerDataSerializeable& record = PlayerDataController::Instance->playerData;
    // The saved vehicle number counts from 1, while selectableVehicles is indexed from 0.
    selectedCarIndex = record.CurrentSelectedVehicle - 1;
    highQuality = record.isHighQuality;
  }
  // Without a saved record the lower level, 2, is used.
  engine::QualitySettings::setQualityLevel(highQuality ? 6 : 2, true);
  // Must follow the camera lookup above, because the camera hook is set on cam.
  installPackageHooks();
}

void VehicleSpawner::start() {
  engine::vehicle::VehicleSettings::current().setBehaviorIndex(0);
  if (reviveText) reviveText->setText("");
  if (AdsManager::instance) {
    AdsManager::instance->RequestBanner();
    // The adapter moves only a banner that already exists, so the request has to come first.
    AdsManager::instance->setPosition(true);
    AdsManager::instance->RequestInterstitial();
  }
}

void VehicleSpawner::installPackageHooks() {
  // None of these hooks captures the spawner, so they can still be called after it is gone.
  engine::vehicle::VehicleSettings::current().missionOver = [] { return MConstants::isGameOver; };
  engine::racecar::RaceCarHooks::current().onCarStart = raiseTopSpeedByRank;
  hookCamera(cam.get());
  hookBirdFlocks();
}

void VehicleSpawner::Spawn() {
  // Fills lastKnownPos and lastKnownRot. When it fails, nothing is created and count stays as it
  // was.
  if (!takeSpawnPoint()) return;
  count += 1;
  lastKnownRot = headingOnly(lastKnownRot);
  Level* level = LevelsManager::current();
  // A level dictates its vehicle; the player's own choice counts only when there is no current
  // level.
  int index = level ? level->thisLevelCarIndex : selectedCarIndex;
  const engine::Prefab& vehicle =
      entryAt(selectableVehicles, index, *this, "Spawn", "selectableVehicles");
  // The vehicle starts one unit above its marker: a marker at height 5 puts it at 6.
  engine::GameObject& car =
      engine::instantiate(vehicle, lastKnownPos + glm::vec3(0.0f, 1.0f, 0.0f), lastKnownRot);
  playerTransform = &car.transform();
  // A camera that awake did not find has missed installPackageHooks, so it gets its hook here.
  if (!cam) {
    cam = engine::findObjectOfType<engine::vehicle::VehicleCamera>();
    hookCamera(cam.get());
  }
  cam->setPlayerVehicle(&car.transform());
  // Runs after the vehicle has been created, so the buttons can pick it up; switchVehicle does the
  // same after a change.
  mobileButtons->GetVehicles();
  if (level) {
    if (auto* goods = car.getComponentInChildren<GoodsCopntroller>()) goods->ShowGoods();
  }
}

bool VehicleSpawner::takeSpawnPoint() {
  if (isFreeMode()) {
    engine::GameObject& points = *LevelsManager::instance->freeModeSpawnPoint;
    // With no children there is no index to draw, so an empty parent is reported before the random
    // pick.
    if (points.transform().childCount() == 0) {
      engine::throwUsage("VehicleSpawner", "Spawn", &gameObject(),
                         "freeModeSpawnPoint has no start points");
    }
    int k = engine::Random::range(0, points.transform().childCount());
    const engine::Transform& point = points.transform().child(k);
    lastKnownPos = point.position();
    lastKnownRot = point.rotation();
    // Switches off the parent, and with it all the start points, once the chosen position and
    // rotation have been copied.
    points.setActive(false);
    return true;
  }
  Level* level = LevelsManager::current();
  if (!level) {
    // Level numbers count from 1, so level 5 is reported as index 4. Without a LevelsManager the
    // reported size is 0.
    int i = MConstants::CurrentLevelNumber - 1;
    std::size_t size = LevelsManager::instance ? LevelsManager::instance->Levels.size() : 0;
    reportMissingEntry(*this, "Spawn", missingEntryText("Levels", i, size));
    return false;
  }
  engine::GameObject& marker = *level->LastKnownPosition;
  lastKnownPos = marker.transform().position();
  lastKnownRot = marker.transform().rotation();
  // The marker can be off and still serve as a reset point, because ResetCar reads only its
  // transform.
  marker.setActive(false);
  // The start marker is the first place a revive goes back to.
  CheckPointController::instance->setResetPoint(&marker);
  return true;
}

void VehicleSpawner::ResetCar() {
  engine::GameObject* point =
      CheckPointController::instance ? CheckPointController::instance->resetPoint.get() : nullptr;
  engine::Transform* vehicle = playerTransform.get();
  if (!point || !vehicle) return;
  if (auto* body = vehicle->gameObject().getComponent<engine::Rigidbody>()) {
    // Clears the linear velocity so the vehicle does not carry its old speed away from the reset
    // point.
    body->setVelocity(glm::vec3(0.0f));
  }
  // Unlike Spawn, this takes the point's whole rotation, tilt included, and lifts the vehicle only
  // 0.2 units.
  vehicle->setRotation(point->transform().rotation());
  vehicle->setPosition(point->transform().position() + glm::vec3(0.0f, 0.2f, 0.0f));
  if (reviveText) reviveText->setText("");
}

void VehicleSpawner::showResetInfo() {
  if (resetBtn) {
    resetBtn->setActive(true);
    if (auto* animator = resetBtn->getComponent<engine::Animator>()) animator->setEnabled(true);
  }
  countAd += 1;
  // Counts 3, 6, 9 and so on may offer an ad. The ad check comes last, so it is not asked on the
  // other calls, which show the plain text.
  bool adOffered = countAd % 3 == 0 && AdsManager::instance && AdsManager::instance->checkResetAd();
  reviveText->setText(adOffered ? "Watch Ad to Revive" : "Tap Here to Revive");
}

void VehicleSpawner::switchVehicle(engine::vehicle::CarController* vehicle) {
  if (!vehicle) engine::throwUsage("VehicleSpawner", "switchVehicle", &gameObject(), "no vehicle");
  // The player drives this one now: a revive, the overturn offer and the hazards must
  // find it, not the vehicle the switch took away.
  playerTransform = &vehicle->transform();
  cam->setPlayerVehicle(&vehicle->transform());
  mobileButtons->GetVehicles();
}

// Only stores the index; a vehicle already spawned stays, and the next Spawn without a current
// level uses the choice.
void VehicleSpawner::SelectVehicle(int index) { selectedCarIndex = index; }

void VehicleSpawner::SelectBehavior(int index) { selectedBehaviorIndex = index; }

void VehicleSpawner::InitBehavior() {
  // An index outside the preset range leaves both the settings and the running scene untouched.
  if (selectedBehaviorIndex < 0 || selectedBehaviorIndex >= engine::vehicle::kHandlingPresetCount) {
    return;
  }
  engine::vehicle::VehicleSettings::current().setBehaviorIndex(selectedBehaviorIndex);
  RestartScene();
}

void VehicleSpawner::RestartScene() {
  engine::SceneManager::loadScene(engine::SceneManager::activeScene().buildIndex());
}

void VehicleSpawner::PauseGame() { PauseMenu->setActive(true); }

void VehicleSpawner::Quit() { engine::Application::quit(); }

}  // namespace game
