/*
 * A box collider whose size holds full edge lengths before scaling; changing it has the Bullet
 * shape rebuilt.
 */
#pragma once
#include "platform/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(glm::vec3 size = {1, 1, 1}, glm::vec3 center = {});

  glm::vec3 size() const { return size_; }
  void setSize(glm::vec3 size);

  std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;

 private:
  glm::vec3 size_;
};

}  // namespace engine
