/*
 * Counts laps with two linked triggers: the arming trigger sets a flag on FinishLineController,
 * and the lap line counts a player crossing only while that flag is set, then clears it. Opponents
 * need no arming and keep their lap count on their own car. Both sides share the finishing order
 * through LevelsManager.
 */
#include "mission/FinishPointMechanism.h"

#include "mission/FinishLineController.h"
#include "mission/HudMenuManager.h"
#include "mission/LevelsManager.h"
#include "mission/SceneObjects.h"
#include "platform/packages/racecar/ai_race_car.h"
#include "platform/physics/collider.h"
#include "state/MConstants.h"

namespace game {

void FinishPointMechanism::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag("PlayerCollider")) {
    playerCrossed();
  } else if (other.gameObject().compareTag("AICarCollider") && !isfinishLineCorectChecker) {
    opponentCrossed(other);
  }
}

void FinishPointMechanism::playerCrossed() {
  FinishLineController& line = *FinishLineController::instance;
  if (isfinishLineCorectChecker) {
    line.isValidFinishLineCrossing = true;
    setActiveIfSet(hurdle, false);
    return;
  }
  // Unarmed crossings add no lap, so rolling back and forth over the line counts once.
  if (!line.isValidFinishLineCrossing) return;
  line.isValidFinishLineCrossing = false;
  LevelsManager& race = *LevelsManager::instance;
  race.PlayerLaps += 1;
  // With a lap setting of 2, the race goes on until the count reaches 3.
  if (race.PlayerLaps <= race.currentLevelsNumbersOfLaps) return;
  // If two opponents have already finished, the player comes third.
  race.PlayerPosition = race.totalVehicleReachedBeforePlayer + 1;
  race.endTime = engine::Time::time();
  // The race is won by finishing first; otherwise the last mission's result would stand.
  MConstants::isPlayerWin = race.PlayerPosition == 1;
  HudMenuManager::instance->GameOver();
}

void FinishPointMechanism::opponentCrossed(engine::Collider& other) {
  auto* car = other.gameObject().getComponentInParent<engine::racecar::AIRaceCar>();
  if (!car) return;
  LevelsManager& race = *LevelsManager::instance;
  car->currentLap += 1;
  if (car->currentLap <= race.currentLevelsNumbersOfLaps) return;
  race.totalVehicleReachedBeforePlayer += 1;
  car->inBrakeZone = true;
  car->endTime = engine::Time::time();
}

}  // namespace game
