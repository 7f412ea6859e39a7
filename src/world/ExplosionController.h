#pragma once
#include <vector>

#include "platform/core/engine.h"

namespace game {

// The finish gate blown apart when the lap line is crossed the wrong way.
class ExplosionController : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> partsToDeactive;
  std::vector<engine::Ref<engine::GameObject>> partsToExplode;  // each with a Rigidbody
  engine::Ref<engine::GameObject> particle;

  void Explode();
};

}  // namespace game
