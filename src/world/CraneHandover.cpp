/*
 * Polls the shared MConstants::startgame each frame and acts once on its change from false to
 * true, starting the vehicle through LevelsManager.
 */
#include "world/CraneHandover.h"

#include "mission/HudMenuManager.h"
#include "mission/LevelsManager.h"
#include "mission/SceneObjects.h"
#include "mission/VehicleSpawner.h"
#include "state/MConstants.h"

namespace game {

void CraneHandover::update() {
  if (handedOver_) return;
  if (!MConstants::startgame) {
    // A false flag must be seen first, so a flag that is true from the first frame on triggers no
    // handover.
    cutSceneSeen_ = true;
    return;
  }
  if (cutSceneSeen_) handOver();
}

void CraneHandover::handOver() {
  handedOver_ = true;
  LevelsManager* levels = LevelsManager::instance.get();
  if (!levels) return;
  if (VehicleSpawner::instance && !VehicleSpawner::instance->playerTransform) {
    levels->StartGame();
  } else if (HudMenuManager::instance) {
    setActiveIfSet(HudMenuManager::instance->resetBtn, true);
  }
  engine::Ref<LevelsManager> target = levels;
  invoke("EnterCar", 0.1f, [target] {
    if (target) target->EnterCar();
  });
}

}  // namespace game
