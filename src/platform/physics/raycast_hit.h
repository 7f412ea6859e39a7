#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;

// The first collider a ray met: where, its surface normal there, and how far along the ray.
struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
};

}  // namespace engine
