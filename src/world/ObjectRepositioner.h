#pragma once
#include "platform/core/engine.h"

namespace game {

// Placed beside scenery that was once moved at start-up; it keeps the scene's link to
// its enemy object and moves nothing.
class ObjectRepositioner : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> enemy;  // set in the scene, never read

  void start() override;
};

}  // namespace game
