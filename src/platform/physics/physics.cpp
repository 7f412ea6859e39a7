/*
 * Forwards queries and gravity to the current PhysicsWorld, so callers need no world of their own;
 * only linecast() does some work first.
 */
#include "platform/physics/physics.h"

namespace engine {

std::optional<RaycastHit> Physics::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           std::uint32_t layerMask, bool hitTriggers) {
  return PhysicsWorld::current().raycast(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::raycastAll(glm::vec3 origin, glm::vec3 direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            bool hitTriggers) {
  return PhysicsWorld::current().raycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::optional<RaycastHit> Physics::linecast(glm::vec3 from, glm::vec3 to, std::uint32_t layerMask) {
  glm::vec3 span = to - from;
  float length = glm::length(span);
  // Coinciding points have no direction, and dividing by their zero length would give one made of
  // NaNs. From (0, 0, 0) to (0, 3, 4) the ray runs 5 along (0, 0.6, 0.8).
  if (length <= 0.0f) return std::nullopt;
  return PhysicsWorld::current().raycast(from, span / length, length, layerMask, false);
}

glm::vec3 Physics::gravity() { return PhysicsWorld::current().gravity(); }

void Physics::setGravity(glm::vec3 gravity) { PhysicsWorld::current().setGravity(gravity); }

}  // namespace engine
