#pragma once
#include "platform/core/engine.h"

namespace engine {
class Collider;
}
namespace engine::vehicle {
class CarController;
}

namespace game {

// Where the player leaves the vehicle for another one waiting here; acts once.
class VehicleSwitcher : public engine::Behaviour {
 public:
  engine::Ref<engine::vehicle::CarController> currentCarController;  // inactive until used

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
