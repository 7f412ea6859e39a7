#pragma once
#include <functional>

#include "platform/core/behaviour.h"

namespace engine {

// The parent of a group of birds, holding the game's two hooks for all of them: birds
// sitting under the flock take off while takeOffWhen answers true, and each bird that
// flies out of range and removes itself calls onBirdRemoved.
class BirdFlock final : public Behaviour {
 public:
  std::function<bool()> takeOffWhen;
  std::function<void()> onBirdRemoved;

  int birdCount() const;  // birds still under the flock
};

}  // namespace engine
