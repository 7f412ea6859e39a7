#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace game::content {

// Where an object sits in its parent's space, as scene data writes it: a position and
// Euler angles in degrees.
struct Pose {
  glm::vec3 position{0.0f};
  glm::vec3 euler{0.0f};

  glm::quat rotation() const { return engine::fromEuler(euler); }
  void applyTo(engine::Transform& transform) const {
    transform.setLocalPosition(position);
    transform.setLocalRotation(rotation());
  }
};

}  // namespace game::content
