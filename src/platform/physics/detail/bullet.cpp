/*
 * Sets up the Bullet world and maps its objects back to the engine's colliders and bodies. An
 * object's user index tells which type its user pointer holds, and both lookups switch on it
 * before casting. The pair filter uses the body lookup on each candidate pair, so tag and pointer
 * must agree for objects in the world.
 */
#include "platform/physics/detail/bullet.h"

#include "platform/physics/collider.h"
#include "platform/physics/detail/body_state.h"
#include "platform/physics/detail/collider_state.h"
#include "platform/physics/rigidbody.h"

namespace engine::detail {

// The table is symmetric, as the pair filter needs acceptance from both sides: kStaticTrigger
// lists kKinematic and kKinematic lists kStaticTrigger. A group missing from its own mask, such as
// kKinematic, never meets its own kind.
int filterMask(FilterGroup group) {
  switch (group) {
    case kStaticSolid:
      return kDynamic | kBodyTrigger;
    case kStaticTrigger:
      return kDynamic | kKinematic | kBodyTrigger;
    case kDynamic:
      return kStaticSolid | kStaticTrigger | kDynamic | kKinematic | kBodyTrigger;
    case kKinematic:
      return kStaticTrigger | kDynamic | kBodyTrigger;
    case kBodyTrigger:
      return kStaticSolid | kStaticTrigger | kDynamic | kKinematic | kBodyTrigger;
  }
  return 0;
}

Collider* colliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  switch (object->getUserIndex()) {
    case kTagCollider:
      return static_cast<Collider*>(object->getUserPointer());
    case kTagBody: {
      // Relies on children keeping the compound's child order; an index outside the list, such as
      // -1 for no child, gives null.
      auto& children = static_cast<Rigidbody*>(object->getUserPointer())->state().children;
      if (childIndex < 0 || childIndex >= static_cast<int>(children.size())) return nullptr;
      return children[static_cast<std::size_t>(childIndex)];
    }
    default:
      return nullptr;
  }
}

Rigidbody* bodyOf(const btCollisionObject* object) {
  if (!object) return nullptr;
  switch (object->getUserIndex()) {
    case kTagCollider:
      // Null for a collider that follows no body.
      return static_cast<Collider*>(object->getUserPointer())->state().body;
    case kTagBody:
      return static_cast<Rigidbody*>(object->getUserPointer());
    default:
      return nullptr;
  }
}

namespace {

// Groups decide which kinds meet; on top of that a body's own shapes never meet each other.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
    if (!(b->m_collisionFilterGroup & a->m_collisionFilterMask)) return false;
    Rigidbody* bodyA = bodyOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    Rigidbody* bodyB = bodyOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    // Two objects without a body would compare equal, so a null body is let through first; only a
    // shared, real body refuses the pair, such as a car and a trigger moving with it.
    return !bodyA || bodyA != bodyB;
  }
};

}  // namespace

BulletWorld::BulletWorld()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter(std::make_unique<PairFilter>()),
      world(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                      solver.get(), configuration.get())) {
  // The cache keeps a raw pointer, so the filter is owned by this struct next to the world.
  world->getPairCache()->setOverlapFilterCallback(filter.get());
  // Static objects only change when we move them, and then we update them ourselves.
  world->setForceUpdateAllAabbs(false);
  // Has Bullet process overlapping pairs in a sorted order, so the same run gives the same
  // results.
  world->getDispatchInfo().m_deterministicOverlappingPairs = true;
}

// Members are destroyed in reverse order of declaration: the world goes first, while the solver,
// broadphase and dispatcher it points to still exist.
BulletWorld::~BulletWorld() = default;

}  // namespace engine::detail
