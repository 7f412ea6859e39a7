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

  // Whether a collision is a hit on the cargo: in a mission mode, by anything but the
  // vehicle's trail and the other cargo pieces, which touch it all the time.
  static bool hitsCargo(const engine::Collision& collision);
  // The vehicle's trail or a cargo piece.
  static bool isCargoOrTrail(const engine::GameObject& object);
};

}  // namespace game
