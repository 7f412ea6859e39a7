/*
 * Replaces the vehicle that drives in with the waiting one, then switches its own object off so
 * that no later entry can repeat the swap.
 */
#include "world/VehicleSwitcher.h"

#include "mission/VehicleSpawner.h"
#include "platform/packages/vehicle/car_controller.h"
#include "platform/physics/collider.h"
#include "world/PlayerTags.h"

namespace game {

void VehicleSwitcher::onTriggerEnter(engine::Collider& other) {
  if (!other.compareTag(kPlayerTag)) return;
  engine::vehicle::CarController& next = *currentCarController;
  engine::destroy(other.gameObject());
  next.gameObject().setActive(true);
  // Called after activation, so the spawner receives a vehicle that is already live.
  VehicleSpawner::instance->switchVehicle(&next);
  gameObject().setActive(false);
}

}  // namespace game
