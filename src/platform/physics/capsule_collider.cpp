#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/bullet.h"

namespace engine {

CapsuleCollider::CapsuleCollider(float radius, float height, glm::vec3 center)
    : Collider(center), radius_(radius), height_(height) {}

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(glm::vec3 scale) const {
  float radius = std::max(std::abs(radius_) * std::max(scale.x, scale.z), 1e-4f);
  float height = std::abs(height_) * scale.y;
  // Bullet measures between the cap centres; a capsule shorter than its caps is a sphere.
  return std::make_unique<btCapsuleShape>(radius, std::max(height - 2.0f * radius, 0.0f));
}

}  // namespace engine
