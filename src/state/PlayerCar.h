#pragma once

#include <cstdint>

#include "state/MemberTable.h"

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

  // The saved members in file order: the one list every reader and writer follows.
  static constexpr auto members() {
    return MemberTable<PlayerCar>{"PlayerCar"}
        .add("ID", &PlayerCar::ID)
        .add("UnlockPrice", &PlayerCar::UnlockPrice)
        .add("UpgradePrice", &PlayerCar::UpgradePrice)
        .add("UpgradeLevel", &PlayerCar::UpgradeLevel)
        .add("Speed", &PlayerCar::Speed)
        .add("Acceleration", &PlayerCar::Acceleration)
        .add("Control", &PlayerCar::Control)
        .add("N2O", &PlayerCar::N2O)
        .add("isLocked", &PlayerCar::isLocked)
        .add("isFullyUpgraded", &PlayerCar::isFullyUpgraded);
  }
};

static_assert(tableCoversRecord<PlayerCar>());

}  // namespace game
