/*
 * Raises a shared flag for a player-tagged collider, then deactivates its own object.
 */
#include "world/Birdsfly.h"

#include "state/MConstants.h"
#include "world/PlayerTags.h"

namespace game {

void Birdsfly::onTriggerEnter(engine::Collider& other) {
  if (!other.compareTag(kPlayerTag)) return;
  MConstants::Isbirfly = true;
  gameObject().setActive(false);
}

}  // namespace game
