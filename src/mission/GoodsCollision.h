#pragma once
#include "platform/core/engine.h"

namespace engine {
struct Collision;
}

namespace game {

// Marks a cargo piece once it has hit something other than the trail or other cargo.
class GoodsCollision : public engine::Behaviour {
 public:
  bool isDropped = false;

  void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
