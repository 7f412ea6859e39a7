#pragma once
#include "platform/core/engine.h"

namespace game {

// One vehicle of the default catalogue, as set in the scene.
class DataContainerCar : public engine::Behaviour {
 public:
  int ID = 0;
  int UnlockPrice = 0;
  int UpgradePrice = 0;
  int UpgradeLevel = 0;
  float Speed = 0;
  float Acceleration = 0;
  float Control = 0;
  float N2O = 0;
  bool isLocked = false;
  bool isFullyUpgraded = false;
};

}  // namespace game
