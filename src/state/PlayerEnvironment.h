#pragma once

#include <cstdint>

#include "state/MemberTable.h"

namespace game {

// One environment of the saved progress; entry n - 1 of the list is environment number n.
struct PlayerEnvironment {
  std::int32_t ID = 0;
  std::int32_t UnlockPrice = 0;  // coins
  bool isLocked = false;

  bool operator==(const PlayerEnvironment&) const = default;

  // The saved members in file order: the one list every reader and writer follows.
  static constexpr auto members() {
    return MemberTable<PlayerEnvironment>{"PlayerEnvironment"}
        .add("ID", &PlayerEnvironment::ID)
        .add("UnlockPrice", &PlayerEnvironment::UnlockPrice)
        .add("isLocked", &PlayerEnvironment::isLocked);
  }
};

static_assert(tableCoversRecord<PlayerEnvironment>());

}  // namespace game
