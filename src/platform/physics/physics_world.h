#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/subsystem.h"
#include "platform/physics/raycast_hit.h"

class btCollisionObject;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class WheelCollider;
namespace detail {
struct BulletWorld;
class ContactTracker;
}  // namespace detail

// The engine's physics world (Bullet). Each fixed step: links and poses written by code
// are synchronised, wheels apply their forces, one simulation step runs, dynamic bodies
// write their poses back, and overlaps and contacts are gathered; afterwards trigger and
// collision callbacks are delivered, each handle checked again before its call.
class PhysicsWorld final : public Subsystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  static PhysicsWorld& current();  // the running engine's world, made on first use

  glm::vec3 gravity() const { return gravity_; }
  void setGravity(glm::vec3 gravity);

  std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                    std::uint32_t layerMask, bool hitTriggers);
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                     std::uint32_t layerMask, bool hitTriggers);

  void fixedStep(float dt) override;
  void afterFixedStep() override;

  // Applies links and poses changed since the last step. Every step calls it; queries
  // apply new links at once and poses moved by code once per frame pass.
  void syncTransforms();

  // Bookkeeping for the components.
  void add(Rigidbody& body);
  void remove(Rigidbody& body);
  void add(Collider& collider);
  void remove(Collider& collider);
  void add(WheelCollider& wheel);
  void remove(WheelCollider& wheel);
  void relink(Collider& collider);    // trigger flag or shape changed
  void bodyChanged(Rigidbody& body);  // kinematic switch, gravity, drag or mass changed
  void refreshBody(Rigidbody& body);  // applies those changes now

  detail::BulletWorld& bullet() { return *bullet_; }

 private:
  void syncForQuery();
  void queueLink(Collider& collider);
  void linkPending();
  void link(Collider& collider);
  void unlink(Collider& collider);
  void linkAsChild(Collider& collider, Rigidbody& body);
  void linkAsObject(Collider& collider, Rigidbody* body);
  void relinkWheels();
  void placeChildren(Rigidbody& body);
  void syncPoses();
  void syncBody(Rigidbody& body);
  void syncStatic(Collider& collider);
  void writeBack();
  void followBody(Rigidbody& body);
  void refreshDamping(float dt);
  void cleanPairs(btCollisionObject& object);
  Rigidbody* findBody(const GameObject& object) const;

  std::unique_ptr<detail::BulletWorld> bullet_;
  std::unique_ptr<detail::ContactTracker> contacts_;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  float dampingStep_ = 0.0f;
  bool wheelsDirty_ = false;
  std::uint64_t syncedPhase_ = ~0ull;  // frame and fixed step of the last full sync
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<WheelCollider*> wheels_;
  std::vector<Collider*> pendingLinks_;
  std::vector<Rigidbody*> dirtyBodies_;
};

}  // namespace engine
