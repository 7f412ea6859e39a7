/*
 * Once startPath is set, each frame plays the gallop, advances the object with walkPath and turns
 * it to the path's rotation at distancetravelled.
 */
#include "world/DeerFollower.h"

#include "platform/media/animation.h"
#include "world/PathWalk.h"

namespace game {

void DeerFollower::update() {
  if (!startPath) return;
  // The Animation is optional; without one the deer still travels.
  if (auto* animation = gameObject().getComponent<engine::Animation>()) animation->play("Gallop");
  bool ended = walkPath(*this, "DeerFollower", PathSource, speed, distancetravelled, _pathEnded);
  transform().setRotation(
      PathSource->rotationAtDistance(distancetravelled, engine::PathEndRule::Loop));
  if (ended) gameObject().setActive(false);
}

}  // namespace game
