#pragma once

#include <cstdint>

namespace game {

// One environment of the saved progress; entry n - 1 of the list is environment number n.
struct PlayerEnvironment {
  std::int32_t ID = 0;
  std::int32_t UnlockPrice = 0;  // coins
  bool isLocked = false;

  bool operator==(const PlayerEnvironment&) const = default;
};

}  // namespace game
