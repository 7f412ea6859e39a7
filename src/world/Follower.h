#pragma once
#include "platform/core/engine.h"
#include "platform/packages/pathfollow/path.h"

namespace game {

// Walks its object along a path at a constant speed; the end of the path starts play.
class Follower : public engine::Behaviour {
 public:
  engine::Ref<engine::Path> PathSource;
  float speed = 1.0f;  // units per second
  float distancetravelled = 0.0f;
  bool _pathEnded = false;

  void update() override;
};

}  // namespace game
