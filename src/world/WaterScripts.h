#pragma once
#include "platform/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// Deep water: driving in with the cargo already dropped ends the mission.
class WaterScripts : public engine::Behaviour {
 public:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
