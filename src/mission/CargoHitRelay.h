#pragma once
#include "mission/HitGate.h"
#include "platform/core/engine.h"

namespace engine {
struct Collision;
}

namespace game {

// On a cargo piece: every knock the piece takes (a hit that GoodsCollision counts, at
// speed) is one cargo-loss report to the cargo controller above it, which fails the
// mission once the level's tolerance is used up.
class CargoHitRelay : public engine::Behaviour {
 public:
  HitGate gate{};

  void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
