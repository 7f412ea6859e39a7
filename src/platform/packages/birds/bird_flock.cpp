/*
 * Counts birds by searching the flock's hierarchy afresh on each call, keeping no tally.
 */
#include "platform/packages/birds/bird_flock.h"

#include "platform/core/game_object.h"
#include "platform/packages/birds/bird.h"

namespace engine {

int BirdFlock::birdCount() const {
  return static_cast<int>(gameObject().getComponentsInChildren<Bird>(true).size());
}

}  // namespace engine
