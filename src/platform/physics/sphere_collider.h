#pragma once
#include "platform/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, glm::vec3 center = {});

  float radius() const { return radius_; }
  void setRadius(float radius);

  // The largest scale axis scales the radius, so the sphere stays round.
  std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;

 private:
  float radius_;
};

}  // namespace engine
