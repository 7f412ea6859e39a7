#pragma once
// Bullet's headers and the glue between its types and ours; only physics sources include it.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

inline btVector3 toBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform toBt(glm::vec3 position, glm::quat rotation) {
  return btTransform(toBt(rotation), toBt(position));
}

// Broadphase groups: which kinds of objects ever need to meet. Static scenery never meets
// static scenery, and kinematic bodies only meet what can report or respond.
enum FilterGroup : int {
  kStaticSolid = 1 << 0,
  kStaticTrigger = 1 << 1,
  kDynamic = 1 << 2,
  kKinematic = 1 << 3,
  kBodyTrigger = 1 << 4,  // a trigger that moves with a body
};
int filterMask(FilterGroup group);

// What a Bullet object's user pointer points at.
enum ObjectTag : int { kTagNone = 0, kTagCollider = 1, kTagBody = 2 };

// The collider behind a Bullet object and, for a body's compound, the child shape index.
Collider* colliderOf(const btCollisionObject* object, int childIndex);
// The body an object belongs to: the body itself or the body a trigger follows.
Rigidbody* bodyOf(const btCollisionObject* object);

// Owns Bullet's world and everything it needs.
struct BulletWorld {
  BulletWorld();
  ~BulletWorld();

  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btOverlapFilterCallback> filter;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
};

}  // namespace engine::detail
