#pragma once
#include <vector>

#include "platform/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// A trigger that switches world blocks on and off as the player drives through.
class Levelcheck : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> levelsOn;
  std::vector<engine::Ref<engine::GameObject>> levelsOff;
  engine::Ref<engine::GameObject> nextBlock;

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
