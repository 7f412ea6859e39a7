/*
 * Admits a knock only if it is hard enough and at least gap seconds after the last admitted one.
 * Rejected hits do not restart the wait.
 */
#include "mission/HitGate.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/core/time.h"
#include "platform/physics/collision.h"

namespace game {

glm::vec3 HitGate::normalOf(const engine::Collision& collision) {
  glm::vec3 normal{0.0f};
  for (const engine::ContactPoint& contact : collision.contacts) normal += contact.normal;
  // No contacts, or opposite normals that cancel out, give a zero sum that cannot be normalized;
  // the impact speed is then 0.
  return glm::length(normal) > 0.0f ? glm::normalize(normal) : glm::vec3(0.0f);
}

float HitGate::impactSpeed(const engine::Collision& collision) {
  // The other closing in on this side moves along the normal.
  return std::max(glm::dot(collision.relativeVelocity, normalOf(collision)), 0.0f);
}

bool HitGate::admit(const engine::Collision& collision) {
  const float now = engine::Time::time();
  if (knocked_ && now - lastKnock_ < gap) return false;
  if (impactSpeed(collision) < minSpeed) return false;
  knocked_ = true;
  lastKnock_ = now;
  return true;
}

}  // namespace game
