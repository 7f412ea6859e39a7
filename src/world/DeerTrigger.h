#pragma once
#include <vector>

#include "platform/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// Sets the deer galloping along their paths when the player's vehicle passes.
class DeerTrigger : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> deer;  // each with a DeerFollower

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
