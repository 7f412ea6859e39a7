#pragma once
#include "platform/core/engine.h"

namespace game {

// The back key returns to the early menu scene.
class BackController : public engine::Behaviour {
 public:
  void update() override;
};

}  // namespace game
