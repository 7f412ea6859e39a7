#include "platform/physics/box_collider.h"

#include <algorithm>

#include "platform/physics/detail/bullet.h"

namespace engine {

BoxCollider::BoxCollider(glm::vec3 size, glm::vec3 center) : Collider(center), size_(size) {}

void BoxCollider::setSize(glm::vec3 size) {
  size_ = size;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(glm::vec3 scale) const {
  glm::vec3 half = glm::max(glm::abs(size_) * scale * 0.5f, glm::vec3(1e-4f));
  auto shape = std::make_unique<btBoxShape>(detail::toBt(half));
  // Bullet keeps the margin inside a box; a thin box must not lose its thickness to it.
  shape->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
  return shape;
}

}  // namespace engine
