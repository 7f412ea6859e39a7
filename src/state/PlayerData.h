#pragma once
#include <vector>

#include "platform/core/engine.h"
#include "state/DataContainerCar.h"
#include "state/PlayerEnvironmentDefaultData.h"

namespace game {

// The defaults a new progress record starts from: starting currencies and the vehicle
// and environment catalogues, all set in the scene.
class PlayerData : public engine::Behaviour {
 public:
  int PlayerGold = 100;
  int PlayerCash = 100;
  int CurrentPlayerLevel = 1;
  int CurrentMode = 1;
  std::vector<engine::Ref<DataContainerCar>> CarsList;
  std::vector<engine::Ref<PlayerEnvironmentDefaultData>> envioronmentList;
};

}  // namespace game
