#pragma once
#include "platform/physics/collider.h"

namespace engine {

// A capsule along the local Y axis; height is end to end, caps included.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider(float radius = 0.5f, float height = 2.0f, glm::vec3 center = {});

  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);

  std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;

 private:
  float radius_;
  float height_;
};

}  // namespace engine
