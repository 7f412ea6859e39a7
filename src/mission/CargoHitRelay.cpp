/*
 * Passes a collision through the cargo rule and then the gate, and reports what remains to the
 * controller found among its parents.
 */
#include "mission/CargoHitRelay.h"

#include "mission/GoodsCollision.h"
#include "mission/GoodsCopntroller.h"
#include "platform/physics/collision.h"

namespace game {

void CargoHitRelay::onCollisionEnter(const engine::Collision& collision) {
  if (!GoodsCollision::hitsCargo(collision) || !gate.admit(collision)) return;
  if (auto* goods = gameObject().getComponentInParent<GoodsCopntroller>()) goods->GoodCounter();
}

}  // namespace game
