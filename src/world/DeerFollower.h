#pragma once
#include "platform/core/engine.h"
#include "platform/packages/pathfollow/path.h"

namespace game {

// A deer that gallops along its path once startPath is set, and is gone at its end.
class DeerFollower : public engine::Behaviour {
 public:
  engine::Ref<engine::Path> PathSource;
  float speed = 1.0f;  // units per second
  float distancetravelled = 0.0f;
  bool startPath = false;
  bool _pathEnded = false;

  void update() override;
};

}  // namespace game
