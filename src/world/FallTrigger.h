#pragma once
#include "platform/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// A volume under a drop in the scenery. Falling into it does nothing by itself: water
// and the revive button deal with a vehicle that went over.
class FallTrigger : public engine::Behaviour {
 public:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
