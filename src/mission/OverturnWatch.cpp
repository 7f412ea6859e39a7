/*
 * Times how long the player's vehicle stays tipped over and offers the reset once per upset. A
 * single frame back within the limit clears both the timer and the offer.
 */
#include "mission/OverturnWatch.h"

#include <cmath>

#include "mission/VehicleSpawner.h"
#include "state/MConstants.h"

namespace game {

bool OverturnWatch::isPlayersVehicle() const {
  // Parked and waiting vehicles are built from the same prefabs.
  return VehicleSpawner::instance &&
         VehicleSpawner::instance->playerTransform.get() == &transform();
}

void OverturnWatch::update() {
  // At 60 degrees the cosine is 0.5, so an up.y of 0.4 counts as upset.
  const bool upset = transform().up().y < std::cos(glm::radians(tiltLimit));
  if (!upset) {
    upsetFor_ = 0.0f;
    offered_ = false;
    return;
  }
  if (offered_ || MConstants::isGameOver || !isPlayersVehicle()) return;
  upsetFor_ += engine::Time::deltaTime();
  if (upsetFor_ < seconds) return;
  offered_ = true;
  VehicleSpawner::instance->showResetInfo();
}

}  // namespace game
