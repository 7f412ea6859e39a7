/*
 * Runs the inherited route steps in each physics step, the check first.
 */
#include "world/Call.h"

namespace game {

void Call::fixedUpdate() {
  checkRoute("Navigation");
  updateDestination();
  if (followsWaypoints() && !inBrakeZone) passWaypoint();
}

}  // namespace game
