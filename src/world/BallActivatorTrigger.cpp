/*
 * Turns the listed bodies from kinematic to simulated when the entering collider's root object
 * carries a CarController; empty references in the list are skipped.
 */
#include "world/BallActivatorTrigger.h"

#include "platform/packages/vehicle/car_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace game {

void BallActivatorTrigger::onTriggerEnter(engine::Collider& other) {
  if (!other.transform().root().gameObject().getComponent<engine::vehicle::CarController>()) {
    return;
  }
  for (const auto& ball : ballsContainers) {
    if (ball) ball->setKinematic(false);
  }
}

}  // namespace game
