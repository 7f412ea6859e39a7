/*
 * Switches its own object off on entry, without waiting for the vehicle to leave.
 */
#include "world/carsactivator.h"

#include "world/PlayerTags.h"

namespace game {

void carsactivator::onTriggerEnter(engine::Collider& other) {
  if (other.compareTag(kPlayerColliderTag)) gameObject().setActive(false);
}

}  // namespace game
