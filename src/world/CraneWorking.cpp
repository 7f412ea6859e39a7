/*
 * Builds the crane cut-scene from the current level's data, holds play through the shared
 * MConstants::startgame while it runs, and puts everything away in GameStarts. In free mode, or on
 * a level without a dog, start goes straight to GameStarts. Otherwise it activates the crane
 * object, whose Cranework calls GameStarts when its motion is over.
 */
#include "world/CraneWorking.h"

#include "mission/Level.h"
#include "mission/LevelsManager.h"
#include "mission/SceneObjects.h"
#include "platform/core/errors.h"
#include "platform/core/process_reset.h"
#include "platform/ui/button.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"
#include "world/CraneCutScene.h"
#include "world/Cranework.h"

namespace game {

namespace {
const bool registered = engine::ProcessReset::add([] { CraneWorking::instance.reset(); });
}

void CraneWorking::start() {
  Level* level =
      MConstants::CurrentGameMode == GAME_MODES::FREE ? nullptr : LevelsManager::current();
  if (!level || !level->dogLevel) {
    GameStarts();
    return;
  }
  instance = this;
  const engine::Transform& at = level->Craneposition->transform();
  transform().setPositionAndRotation(at.position(), at.rotation());
  // Vehicle numbers start at 1, so vehicle 3 shows Playercars[2].
  int vehicle = PlayerDataController::Instance->playerData.CurrentSelectedVehicle - 1;
  entryAt(Playercars, vehicle, *this, "start", "Playercars")->setActive(true);
  int crate = static_cast<int>(level->goodType);
  engine::Transform& crates = Goods->transform();
  // The crates are children of Goods, not a vector that entryAt could index, so the range is
  // checked here.
  if (!hasEntry(static_cast<std::size_t>(crates.childCount()), crate)) {
    engine::throwUsage(
        "CraneWorking", "start", &gameObject(),
        missingEntryText("Goods' children", crate, static_cast<std::size_t>(crates.childCount())));
  }
  crates.child(crate).gameObject().setActive(true);
  VehicleCamera->setActive(false);
  Crane->setActive(true);
  setButtonsInteractable(false);
  SkipButton->setActive(true);
  // CraneHandover waits for exactly this: false now, then true again from GameStarts.
  MConstants::startgame = false;
  ActiveCam();
}

void CraneWorking::ActiveCam() {
  Level* level = LevelsManager::current();
  if (!level) engine::throwUsage("CraneWorking", "ActiveCam", &gameObject(), "no mission level");
  activeCraneCameras(*this, Camera, level->Cranecameras);
}

void CraneWorking::GameStarts() {
  // A picked-up crate has left Goods for the arm, so hiding Goods would not remove it and it is
  // destroyed instead. On a skip before the pick-up activeGoods is still empty, and hiding Goods
  // is enough.
  auto* work = Crane ? Crane->getComponent<Cranework>() : nullptr;
  if (work && work->activeGoods) {
    engine::destroy(*work->activeGoods);
  } else {
    setActiveIfSet(Goods, false);
  }
  VehicleCamera->setActive(true);
  setActiveAll(Playercars, false);
  setActiveIfSet(Crane, false);
  setActiveIfSet(DummyCrane, true);
  setButtonsInteractable(true);
  setActiveIfSet(SkipButton, false);
  MConstants::startgame = true;
}

void CraneWorking::setButtonsInteractable(bool interactable) {
  for (const auto& button : Deative) {
    if (button) button->setInteractable(interactable);
  }
}

}  // namespace game
