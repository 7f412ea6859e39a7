#pragma once

#include <cstdint>

namespace game {

// One vehicle of the saved progress; entry n - 1 of the list is vehicle number n.
struct PlayerCar {
  std::int32_t ID = 0;
  std::int32_t UnlockPrice = 0;   // coins
  std::int32_t UpgradePrice = 0;  // cash
  std::int32_t UpgradeLevel = 0;
  float Speed = 0.0F;
  float Acceleration = 0.0F;
  float Control = 0.0F;
  float N2O = 0.0F;
  bool isLocked = false;
  bool isFullyUpgraded = false;

  bool operator==(const PlayerCar&) const = default;
};

}  // namespace game
