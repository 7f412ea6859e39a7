#pragma once
#include "mission/HitGate.h"
#include "platform/core/engine.h"

namespace engine {
struct Collision;
}

namespace game {

// On the vehicle's body collider: a hit on the body costs the HUD's damage. The ground
// the vehicle lands on is no hit, nor its own cargo and trail; a wall, a tree, a rock or
// another vehicle met at speed is.
class BodyHitRelay : public engine::Behaviour {
 public:
  HitGate gate{4.0f, 1.0f};

  void onCollisionEnter(const engine::Collision& collision) override;

 private:
  static bool landsOn(const engine::Collision& collision);
};

}  // namespace game
