#pragma once
#include <cstdint>
#include <memory>

#include "platform/physics/detail/bullet.h"

namespace engine {
class Collider;
class PhysicsWorld;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::detail {

// A Collider's Bullet side. A solid collider of a body is a child of the body's compound;
// every other collider has a Bullet object of its own (static, or following its body).
struct ColliderState {
  ColliderState();
  ~ColliderState();

  enum class Link { None, Child, Object };

  PhysicsWorld* world = nullptr;  // set while registered
  Link link = Link::None;
  Rigidbody* body = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;
  glm::vec3 shapeScale{0.0f};
  std::uint64_t poseStamp = 0;
  btTransform relative;  // pose in the body object's frame (children and followers)
  bool pending = false;
};

// A hash of the versions of a transform and its parents up to (not including) stop, so a
// move anywhere in the chain shows.
std::uint64_t chainStamp(const Transform& from, const Transform* stop = nullptr);

// Where a collider's shape sits in the world: its object's pose, offset by its centre.
btTransform shapeWorldTransform(const Collider& collider);

}  // namespace engine::detail
