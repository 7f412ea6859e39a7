/*
 * Swaps itself for the birds: a player-tagged collider activates them and deactivates this
 * trigger.
 */
#include "world/BirdsActivator.h"

#include "world/PlayerTags.h"

namespace game {

void BirdsActivator::onTriggerEnter(engine::Collider& other) {
  if (!other.compareTag(kPlayerTag)) return;
  Birds->setActive(true);
  gameObject().setActive(false);
}

}  // namespace game
