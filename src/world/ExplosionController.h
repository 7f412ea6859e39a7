#pragma once
#include <vector>

#include "platform/core/engine.h"

namespace game {

// The finish gate blown apart when the lap line is crossed the wrong way.
class ExplosionController : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> partsToDeactive;
  // Each with a Rigidbody, which may stand kinematic (held) until the blast lets it go.
  std::vector<engine::Ref<engine::GameObject>> partsToExplode;
  engine::Ref<engine::GameObject> particle;

  void Explode();
};

}  // namespace game
