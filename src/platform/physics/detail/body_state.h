#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/detail/bullet.h"

namespace engine {
class Collider;
class PhysicsWorld;
class WheelCollider;
}  // namespace engine

namespace engine::detail {

// A Rigidbody's Bullet side: its body, the compound of its colliders and what follows it.
struct BodyState {
  BodyState();
  ~BodyState();

  std::unique_ptr<btCompoundShape> shape;
  std::unique_ptr<btRigidBody> body;
  PhysicsWorld* world = nullptr;     // set while the body is in the world
  std::vector<Collider*> children;   // in the compound's child order
  std::vector<Collider*> followers;  // triggers with objects of their own that move with it
  std::vector<WheelCollider*> wheels;

  bool kinematic = false;
  bool useGravity = true;
  bool freezeRotation = false;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool autoCenter = true;
  glm::vec3 requestedCenter{0.0f};  // used unless autoCenter
  glm::vec3 center{0.0f};           // centre of mass in the object's frame, as the body stands now
  float appliedMass = -1.0f;
  bool massDirty = true;
  std::uint32_t writtenVersion = 0;  // transform version after our last write
  std::uint64_t poseStamp = 0;       // kinematic bodies: chain versions last read
  glm::vec3 impactVelocity{0.0f};    // velocity going into the last step, before contacts

  // The body's Bullet transform sits at the centre of mass; the object's does not.
  btTransform objectTransform() const;
  void setObjectTransform(glm::vec3 position, glm::quat rotation);
};

}  // namespace engine::detail
