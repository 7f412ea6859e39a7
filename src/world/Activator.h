#pragma once
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// Shows the ball containers when a vehicle whose top object is named objectName passes.
class Activator : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> ballsContainers;
  std::string objectName = "Car";

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
