#pragma once
#include "platform/core/engine.h"

namespace game {

// One environment of the default catalogue, as set in the scene.
class PlayerEnvironmentDefaultData : public engine::Behaviour {
 public:
  int ID = 0;
  int UnlockPrice = 0;
  bool isLocked = false;
};

}  // namespace game
