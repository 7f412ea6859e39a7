/*
 * Switches its own game object off when a collider tagged PlayerCollider enters its trigger.
 */
#include "mission/StartHider.h"

#include "platform/physics/collider.h"

namespace game {

void StartHider::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag("PlayerCollider")) gameObject().setActive(false);
}

}  // namespace game
