#include "mission/GoodsCollision.h"

#include "platform/physics/collision.h"
#include "state/MConstants.h"

namespace game {

void GoodsCollision::onCollisionEnter(const engine::Collision& collision) {
  if (MConstants::CurrentGameMode == GAME_MODES::FREE || isDropped || !collision.gameObject) return;
  // The vehicle's trail and the other cargo pieces touch the cargo all the time.
  if (collision.gameObject->compareTag("TrailCollider") ||
      collision.gameObject->compareTag("Goods")) {
    return;
  }
  isDropped = true;
}

}  // namespace game
