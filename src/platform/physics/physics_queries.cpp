// Ray casts against the world's colliders, filtered by layer and trigger flag.
#include <algorithm>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/bullet.h"
#include "platform/physics/physics_world.h"

namespace engine {

using detail::toBt;
using detail::toGlm;

namespace {

// Caps how far a ray can reach, so an infinite maxDistance still gives a finite end point for
// Bullet.
constexpr float kLongestRay = 1e5f;
// Bullet's default ray test against convex shapes is fast but goes wrong on large boxes
// (a ground plate hundreds of metres wide); its GJK cast does not.

struct RayFilter {
  std::uint32_t layerMask;
  bool hitTriggers;

  // Tests the collider's layer bit in the mask. With mask 8 (binary 1000), layer 3 gives 8 >> 3 =
  // 1 and passes, while layer 2 gives 2, whose lowest bit is 0, and fails.
  bool accepts(const Collider& collider) const {
    if (collider.isTrigger() && !hitTriggers) return false;
    return (layerMask >> collider.gameObject().layer()) & 1u;
  }
  // Coarse filter that Bullet asks per object before it tests the shape. Objects with neither tag
  // are never hit.
  bool mayHit(const btBroadphaseProxy* proxy) const {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    switch (object->getUserIndex()) {
      case detail::kTagCollider:
        return accepts(*detail::colliderOf(object, -1));
      case detail::kTagBody:
        return true;  // its children are filtered one by one
      default:
        return false;
    }
  }
};

// length is the distance between from and to, so a hit fraction times length is a distance in
// world units.
struct Ray {
  btVector3 from, to;
  float length;
};

RaycastHit makeHit(const Ray& ray, const btCollisionWorld::LocalRayResult& r, bool worldNormal,
                   Collider* collider) {
  // Bullet may give the normal in the object's own space. Only the rotation is applied then,
  // because a direction must not be moved by the object's position.
  btVector3 normal = worldNormal
                         ? r.m_hitNormalLocal
                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
  RaycastHit hit;
  // The fraction runs from 0 at from to 1 at to: 0.25 on a ray 40 long is a distance of 10.
  hit.point = toGlm(ray.from.lerp(ray.to, r.m_hitFraction));
  hit.normal = glm::normalize(toGlm(normal));
  hit.distance = r.m_hitFraction * ray.length;
  hit.collider = collider;
  return hit;
}

// For a compound shape Bullet reports the index of the child it hit in m_triangleIndex; -1 means
// there are no shape details.
Collider* hitCollider(const btCollisionWorld::LocalRayResult& r) {
  int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
  return detail::colliderOf(r.m_collisionObject, child);
}

class ClosestHit final : public btCollisionWorld::RayResultCallback {
 public:
  ClosestHit(const Ray& ray, RayFilter filter) : ray_(ray), filter_(filter) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.mayHit(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool worldNormal) override {
    Collider* collider = hitCollider(r);
    // Bodies pass mayHit whole, so their children are filtered here. A rejected hit leaves the
    // fraction alone: an unwanted child at 0.2 must not hide a wanted one at 0.6.
    if (!collider || !filter_.accepts(*collider) || r.m_hitFraction > m_closestHitFraction) {
      return m_closestHitFraction;
    }
    m_closestHitFraction = r.m_hitFraction;
    // hasHit() looks at this pointer, so without it raycast would report a miss.
    m_collisionObject = r.m_collisionObject;
    hit = makeHit(ray_, r, worldNormal, collider);
    // The smaller fraction shortens the rest of the search to what lies nearer.
    return r.m_hitFraction;
  }
  RaycastHit hit;

 private:
  Ray ray_;
  RayFilter filter_;
};

class AllHits final : public btCollisionWorld::RayResultCallback {
 public:
  AllHits(const Ray& ray, RayFilter filter) : ray_(ray), filter_(filter) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.mayHit(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool worldNormal) override {
    Collider* collider = hitCollider(r);
    if (collider && filter_.accepts(*collider)) {
      // Nothing is merged here: a collider that Bullet reports twice gets two entries.
      hits.push_back(makeHit(ray_, r, worldNormal, collider));
      m_collisionObject = r.m_collisionObject;
    }
    return m_closestHitFraction;  // keep looking along the whole ray
  }
  std::vector<RaycastHit> hits;

 private:
  Ray ray_;
  RayFilter filter_;
};

std::optional<Ray> makeRay(glm::vec3 origin, glm::vec3 direction, float maxDistance) {
  float length = glm::length(direction);
  // Written as negated comparisons so that NaN is turned away along with zero and negative values.
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
  float reach = std::min(maxDistance, kLongestRay);
  // The direction need not be of unit length: (0, 0, 2) with maxDistance 50 ends 50 units along z.
  glm::vec3 end = origin + direction / length * reach;
  return Ray{toBt(origin), toBt(end), reach};
}

}  // namespace

void PhysicsWorld::syncForQuery() {
  const Clock& clock = Engine::require().clock();
  // Packs frame, step count and the in-step flag into one number. In frame 0 with 3 steps done it
  // is 6 outside a step and 7 inside one, so poses are synchronised again when either changes.
  std::uint64_t phase = (static_cast<std::uint64_t>(clock.frameCount) << 34) ^
                        (clock.fixedSteps << 1) ^ (clock.inFixedStep ? 1u : 0u);
  if (phase != syncedPhase_) {
    syncedPhase_ = phase;
    syncTransforms();
  } else {
    // Already synchronised in this phase: new colliders become visible at once, but poses moved
    // since then wait for the next phase.
    linkPending();
  }
}

std::optional<RaycastHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                bool hitTriggers) {
  std::optional<Ray> ray = makeRay(origin, direction, maxDistance);
  if (!ray) return std::nullopt;
  syncForQuery();
  ClosestHit callback(*ray, {layerMask, hitTriggers});
  bullet_->world->rayTest(ray->from, ray->to, callback);
  if (!callback.hasHit()) return std::nullopt;
  return callback.hit;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(glm::vec3 origin, glm::vec3 direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 bool hitTriggers) {
  std::optional<Ray> ray = makeRay(origin, direction, maxDistance);
  if (!ray) return {};
  syncForQuery();
  AllHits callback(*ray, {layerMask, hitTriggers});
  bullet_->world->rayTest(ray->from, ray->to, callback);
  // Bullet reports hits in the order it visits objects, not by distance. The stable sort keeps
  // that order for equal distances.
  std::stable_sort(
      callback.hits.begin(), callback.hits.end(),
      [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return callback.hits;
}

}  // namespace engine
