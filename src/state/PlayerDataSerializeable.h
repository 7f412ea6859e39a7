#pragma once

#include <cstdint>

#include "state/PlayerCar.h"
#include "state/PlayerEnvironment.h"
#include "state/nrbf/DotNetList.h"

namespace game {

// Everything the player keeps between runs. Members in save-file order; the defaults are
// those of a new record, before the scene's starting coins and cash replace the two
// currencies.
struct PlayerDataSerializeable {
  std::int32_t PlayerGold = 10000;
  std::int32_t PlayerCash = 100000;
  std::int32_t Rank = 1;
  std::int32_t xpoints = 0;
  nrbf::DotNetList<PlayerCar> CarsList;
  nrbf::DotNetList<PlayerEnvironment> envioronmentList;
  std::int32_t CurrentSelectedVehicle = 1;
  std::int32_t LastUnlockedVehicle = 1;
  std::int32_t CurrentMode = 1;
  std::int32_t CurrentEnvironment = 1;
  std::int32_t SelectedControl = 0;
  bool isSoundOn = true;
  bool isPromoClicked = false;
  bool adspurchased = false;
  std::int32_t purchasernum = 0;
  std::int32_t currentSelectLevel = 1;
  bool isRateUSDone = false;
  std::int32_t currentSelectLevelsnow = 1;
  std::int32_t LastUnlockedLevel = 1;
  std::int32_t LastUnlockedSnowMode = 1;
  float SensivityValue = 1.0F;
  float BestTime = 500000.0F;
  bool isNotFirstTime = false;
  bool isHighQuality = false;
  bool isRemoveAds = false;

  bool operator==(const PlayerDataSerializeable&) const = default;
};

}  // namespace game
