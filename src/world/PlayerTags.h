#pragma once
#include "platform/physics/collider.h"

namespace game {

// The tags the world's trigger volumes tell the player's vehicle by.
inline constexpr const char* kPlayerTag = "Player";                  // the vehicle
inline constexpr const char* kPlayerColliderTag = "PlayerCollider";  // its body collider

inline bool isPlayerOrItsBody(const engine::Collider& other) {
  return other.compareTag(kPlayerTag) || other.compareTag(kPlayerColliderTag);
}

}  // namespace game
