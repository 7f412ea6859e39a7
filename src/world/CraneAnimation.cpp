/*
 * Stages a crane loading scene ahead of a mission: start() shows the chosen vehicle and goods,
 * clip events move the goods from parent to parent, and StartGame() hands over to the spawned
 * vehicle. Free mode goes straight to StartGame(), while a level without dogLevel gets no staging
 * from start(). GameStarted lets the handover happen once, whether a clip event, the skip or the 3
 * s timer comes first.
 */
#include "world/CraneAnimation.h"

#include "mission/HudMenuManager.h"
#include "mission/Level.h"
#include "mission/LevelsManager.h"
#include "mission/SceneObjects.h"
#include "mission/VehicleSpawner.h"
#include "platform/core/errors.h"
#include "platform/media/animation.h"
#include "platform/physics/rigidbody.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"
#include "world/CraneCutScene.h"

namespace game {

namespace {

bool freeMode() { return MConstants::CurrentGameMode == GAME_MODES::FREE; }

// Throws when no level is loaded, so callers use the result unchecked; method only names the
// caller in the error.
Level& playedLevel(const engine::Component& crane, const char* method) {
  Level* level = LevelsManager::current();
  if (!level) engine::throwUsage("CraneAnimation", method, &crane.gameObject(), "no mission level");
  return *level;
}

void placeLike(engine::Transform& part, const engine::Transform& pose) {
  part.setPositionAndRotation(pose.position(), pose.rotation());
}

}  // namespace

void CraneAnimation::start() {
  if (freeMode()) {
    StartGame();
    return;
  }
  Level& level = playedLevel(*this, "start");
  if (!level.dogLevel) return;
  setImagesEnabled(Buttons, false);
  SkipButton->setActive(true);
  VehicleCamera->setActive(false);
  placeLike(transform(), level.Craneposition->transform());
  // The saved selection counts from 1 and the list from 0, so vehicle 3 is entry 2.
  int vehicle = PlayerDataController::Instance->playerData.CurrentSelectedVehicle - 1;
  entryAt(Playercars, vehicle, *this, "start", "Playercars")->setActive(true);
  entryAt(Goods, static_cast<int>(level.goodType), *this, "start", "Goods")->setActive(true);
  MConstants::startgame = false;
  // Cleared so that the later StartGame() does its work; it returns at once while this is set.
  GameStarted = false;
  ActiveCam();
}

// Returns false for a name it does not handle, so the caller can tell that nothing ran.
bool CraneAnimation::onClipEvent(std::string_view name) {
  if (name == "SetGoodsParent") {
    SetGoodsParent();
  } else if (name == "SetGoodsParentBack") {
    SetGoodsParentBack();
  } else if (name == "StartGame") {
    StartGame();
  } else if (name == "ActiveCam") {
    ActiveCam();
  } else {
    return false;
  }
  return true;
}

void CraneAnimation::ActiveCam() {
  activeCraneCameras(*this, Camera, playedLevel(*this, "ActiveCam").Cranecameras);
}

void CraneAnimation::SetGoodsParent() { goods->transform().setParent(craneArm.get()); }

void CraneAnimation::SetGoodsParentBack() {
  // Checked first so that a repeated event does not add a second body.
  if (!goods->getComponent<engine::Rigidbody>()) goods->addComponent<engine::Rigidbody>();
  goods->transform().setParent(&transform());
  invoke("StartGame", 3.0f, [this] { StartGame(); });
}

void CraneAnimation::StartGame() {
  if (GameStarted) return;  // the skip and the clip's end both come here; the first wins
  GameStarted = true;
  VehicleCamera->setActive(true);
  VehicleSpawner::instance->Spawn();
  SkipButton->setActive(false);
  MConstants::startgame = true;
  setActiveAll(Camera, false);
  setActiveAll(Playercars, false);
  setImagesEnabled(Buttons, true);
  setActiveAll(Goods, false);
  // Switched off before the parts are put back, since a running clip could move them again.
  if (auto* clip = gameObject().getComponent<engine::Animation>()) clip->setEnabled(false);
  placeLike(*upperPart, *resetUpperPart);
  placeLike(*craneArm, *resetCraneArm);
  // Free mode also comes through here, and the level number alone would not rule it out.
  if (MConstants::CurrentLevelNumber == 1 && !freeMode()) {
    HudMenuManager::instance->objectivePanel->setActive(true);
  }
}

}  // namespace game
