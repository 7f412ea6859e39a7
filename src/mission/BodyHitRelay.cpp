#include "mission/BodyHitRelay.h"

#include "mission/GoodsCollision.h"
#include "mission/HudMenuManager.h"
#include "platform/physics/collision.h"

namespace game {

namespace {
// Steeper than this from below and it is something the vehicle stands or lands on.
constexpr float kFloorNormalY = 0.7f;
}  // namespace

bool BodyHitRelay::landsOn(const engine::Collision& collision) {
  // Static scenery below the body; a rock falling on it moves, and counts.
  return !collision.rigidbody && HitGate::normalOf(collision).y > kFloorNormalY;
}

void BodyHitRelay::onCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || !HudMenuManager::instance) return;
  if (GoodsCollision::isCargoOrTrail(*collision.gameObject)) return;
  if (landsOn(collision) || !gate.admit(collision)) return;
  HudMenuManager::instance->doDamage();
}

}  // namespace game
