#pragma once
#include <vector>

#include "platform/core/engine.h"

namespace engine::vehicle {
class CarController;
}

namespace game {

// Brake lights: on when the brake is first pressed, off when it is fully released.
class LightsController : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> Lights;
  engine::Ref<engine::vehicle::CarController> carController;  // found on the parents
  bool isLightOn = false;

  void start() override;
  void fixedUpdate() override;
};

}  // namespace game
