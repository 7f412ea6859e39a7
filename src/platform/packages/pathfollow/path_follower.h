#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/packages/pathfollow/path.h"

namespace engine {

// Moves its object along a path at a constant speed, every frame in scaled time.
class PathFollower final : public Behaviour {
 public:
  Ref<Path> path;
  float speed = 5.0f;  // units per second
  PathEndRule endRule = PathEndRule::Loop;
  bool orient = true;  // also turn the object to face along the path
  float distanceTravelled = 0.0f;

  PathFollower() = default;
  PathFollower(Path* followed, float unitsPerSecond, PathEndRule rule = PathEndRule::Loop);

  // Under the stop rule, once the distance has reached the path's end.
  bool reachedEnd() const;

  void update() override;

 private:
  void place();
};

}  // namespace engine
