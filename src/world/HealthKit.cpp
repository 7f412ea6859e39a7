/*
 * Adds health on contact, then hides the kit and disables its collider until the delayed Reactive
 * restores both.
 */
#include "world/HealthKit.h"

#include "mission/HudMenuManager.h"
#include "platform/physics/capsule_collider.h"
#include "world/PlayerTags.h"

namespace game {

void HealthKit::onTriggerEnter(engine::Collider& other) {
  if (!isPlayerOrItsBody(other)) return;
  HudMenuManager::instance->AddHealth(healthToIncrease);
  Inner->setActive(false);
  // Keeps the kit from being taken again while it is hidden.
  capCollider->setEnabled(false);
  invoke("Reactive", 8.0f, [this] { Reactive(); });
}

void HealthKit::Reactive() {
  Inner->setActive(true);
  capCollider->setEnabled(true);
}

}  // namespace game
