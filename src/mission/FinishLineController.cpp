#include "mission/FinishLineController.h"

#include "mission/HudMenuManager.h"
#include "platform/core/process_reset.h"
#include "platform/physics/collider.h"
#include "state/MConstants.h"
#include "world/ExplosionController.h"

namespace game {

namespace {
const bool instanceReset =
    engine::ProcessReset::add([] { FinishLineController::instance.reset(); });
}  // namespace

void FinishLineController::awake() { instance = this; }

void FinishLineController::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("PlayerCollider") || isValidFinishLineCrossing) return;
  // Driving on after the end must not turn the result round.
  if (MConstants::isGameOver) return;
  // Crossing the line unarmed is driving the lap the wrong way round.
  MConstants::isPlayerWin = false;
  if (auto* explosion = engine::findObjectOfType<ExplosionController>()) {
    explosion->Explode();
    invoke("gameOver", 5.0f, [this] { gameOver(); });
  } else {
    invoke("gameOver", 1.0f, [this] { gameOver(); });
  }
}

void FinishLineController::onTriggerStay(engine::Collider& other) {
  if (!other.gameObject().compareTag("PlayerCollider")) return;
  if (engine::Time::time() > enterTime + 3.0f && isValidFinishLineCrossing && cylinder) {
    cylinder->setActive(false);
  }
}

void FinishLineController::gameOver() { HudMenuManager::instance->GameOver(); }

// Laps are counted by the lap line's FinishPointMechanism.
void FinishLineController::IncreamentRoundLaps() {}

}  // namespace game
