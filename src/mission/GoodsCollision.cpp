/*
 * Sets isDropped on the first hit that counts: outside FREE mode, by an object tagged neither
 * TrailCollider nor Goods. Collisions without a game object are ignored, and the flag is never
 * cleared here.
 */
#include "mission/GoodsCollision.h"

#include "platform/physics/collision.h"
#include "state/MConstants.h"

namespace game {

bool GoodsCollision::isCargoOrTrail(const engine::GameObject& object) {
  return object.compareTag("TrailCollider") || object.compareTag("Goods");
}

bool GoodsCollision::hitsCargo(const engine::Collision& collision) {
  if (MConstants::CurrentGameMode == GAME_MODES::FREE || !collision.gameObject) return false;
  return !isCargoOrTrail(*collision.gameObject);
}

void GoodsCollision::onCollisionEnter(const engine::Collision& collision) {
  if (!isDropped && hitsCargo(collision)) isDropped = true;
}

}  // namespace game
