#include "world/CoinCollect.h"

#include "world/PlayerTags.h"

namespace game {

void CoinCollect::onTriggerEnter(engine::Collider& other) {
  // Only the tag is looked at; the volume gives nothing and changes nothing.
  if (!other.compareTag(kPlayerColliderTag)) return;
}

}  // namespace game
