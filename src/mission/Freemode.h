#pragma once
#include <vector>

#include "platform/core/engine.h"

namespace engine::vehicle {
class DrivingButtons;
}

namespace game {

// Scene data of the free-driving area; it has no behaviour of its own.
class Freemode : public engine::Behaviour {
 public:
  engine::Ref<engine::vehicle::DrivingButtons> driveButtons;
  std::vector<engine::Ref<engine::GameObject>> PlayecarsCars;
};

}  // namespace game
