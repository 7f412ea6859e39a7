/*
 * Computes a collider's world pose and a stamp for noticing changes along its chain of parents.
 */
#include "platform/physics/detail/collider_state.h"

#include <cstdint>

#include "platform/core/transform.h"
#include "platform/physics/collider.h"

namespace engine::detail {

ColliderState::ColliderState() { relative.setIdentity(); }

ColliderState::~ColliderState() = default;

std::uint64_t chainStamp(const Transform& from, const Transform* stop) {
  std::uint64_t hash = 1469598103934665603ull;
  for (const Transform* t = &from; t && t != stop; t = t->parent()) {
    hash = (hash ^ t->version()) * 1099511628211ull;
    // Mixing in the address changes the stamp when a parent is swapped for another with the same
    // version.
    hash = (hash ^ reinterpret_cast<std::uintptr_t>(t)) * 1099511628211ull;
  }
  return hash;
}

btTransform shapeWorldTransform(const Collider& collider) {
  const Transform& t = collider.transform();
  // A Bullet transform carries no scale: here scale only moves the centre, and makeShape applies
  // it to the dimensions.
  return toBt(t.transformPoint(collider.center()), t.rotation());
}

}  // namespace engine::detail
