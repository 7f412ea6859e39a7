/*
 * Builds Bullet spheres from a radius kept unscaled, which the object's scale multiplies when
 * makeShape runs.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/bullet.h"

namespace engine {

SphereCollider::SphereCollider(float radius, glm::vec3 center)
    : Collider(center), radius_(radius) {}

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(glm::vec3 scale) const {
  float largest = std::max({scale.x, scale.y, scale.z});
  // Radius -0.5 at largest scale 2 gives 1.0; the 1e-4 floor keeps a zero radius from reaching
  // Bullet.
  return std::make_unique<btSphereShape>(std::max(std::abs(radius_) * largest, 1e-4f));
}

}  // namespace engine
