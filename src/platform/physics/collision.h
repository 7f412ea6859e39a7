#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// One point where two colliders touch. The normal points from the other collider
// towards this one; separation is negative while they overlap.
struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float separation = 0.0f;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What a behaviour learns when its object touches another: the other collider, its
// object and body, how fast the other moves relative to this one, and the contacts.
struct Collision {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;  // the other collider's body, null for static scenery
  glm::vec3 relativeVelocity{0.0f};
  glm::vec3 impulse{0.0f};  // total impulse the solver applied on this object this step
  std::vector<ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
