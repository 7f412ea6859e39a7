#pragma once
// What the career does in the garage, one step at a time: buy the next vehicle when the
// coins allow, else upgrade the vehicle it drives when the cash allows, else leave.
#include "state/PlayerDataSerializeable.h"

namespace sim {

struct GarageStep {
  enum class Kind { Leave, Buy, Upgrade };
  Kind kind = Kind::Leave;
  int vehicle = 0;  // 1-based, as the record numbers them
};

// The step for these balances. keepCoins stay unspent (an environment the career is about
// to unlock); a vehicle to buy is the lowest-numbered locked one, the one to upgrade the
// selected one.
GarageStep nextGarageStep(const game::PlayerDataSerializeable& record, int keepCoins);

}  // namespace sim
