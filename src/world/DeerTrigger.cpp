/*
 * Sets startPath on each listed follower when a collider with the player tag enters; later entries
 * set the same flag again.
 */
#include "world/DeerTrigger.h"

#include "platform/core/errors.h"
#include "world/DeerFollower.h"
#include "world/PlayerTags.h"

namespace game {

void DeerTrigger::onTriggerEnter(engine::Collider& other) {
  if (!other.compareTag(kPlayerTag)) return;
  for (const auto& animal : deer) {
    auto* follower = animal->getComponent<DeerFollower>();
    // Animals listed before one without the component have already been started.
    if (!follower) {
      engine::throwUsage("DeerTrigger", "onTriggerEnter", &gameObject(),
                         "'" + animal->path() + "' has no DeerFollower");
    }
    follower->startPath = true;
  }
}

}  // namespace game
