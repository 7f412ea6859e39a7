#pragma once
#include "platform/core/engine.h"

namespace game {

// The arrow that points the player to the next checkpoint. Its mesh hides for good once
// the player first comes close to one; it is put away when the mission is over and in
// free driving.
class Helper : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Target;  // the checkpoint pointed at
  float DistanceToHide = 0.0f;
  bool Started = false;  // not used

  void update() override;
};

}  // namespace game
