/*
 * Advances its object every frame and calls LevelsManager::StartGame when walkPath reports the
 * end.
 */
#include "world/Follower.h"

#include "mission/LevelsManager.h"
#include "world/PathWalk.h"

namespace game {

void Follower::update() {
  if (!walkPath(*this, "Follower", PathSource, speed, distancetravelled, _pathEnded)) return;
  engine::Debug::log("Path Ended");
  LevelsManager::instance->StartGame();
}

}  // namespace game
