// How colliders join bodies or stand alone, and how poses written by code reach Bullet.
#include <algorithm>
#include <cmath>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/body_state.h"
#include "platform/physics/detail/collider_state.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace engine {

using detail::ColliderState;
using detail::toBt;
using detail::toGlm;

namespace {

btTransform shift(glm::vec3 offset) {
  return btTransform(btQuaternion::getIdentity(), toBt(offset));
}

btTransform objectPose(const Transform& t) { return toBt(t.position(), t.rotation()); }

// Mirrored objects have a negative scale, and shapes get only the size: (-2, 1, 1) becomes (2, 1,
// 1).
glm::vec3 shapeScaleOf(const Collider& collider) {
  return glm::abs(collider.transform().lossyScale());
}

// Mainstream drag slows by 1 / (1 + dt * drag) per step; Bullet's damping d slows by
// (1 - d)^dt per second.
float bulletDamping(float drag, float dt) {
  if (drag <= 0.0f) return 0.0f;
  if (dt <= 0.0f) dt = 0.02f;
  // At drag 1 and dt 0.02 this is 1 / 1.02, about 0.980. Fifty such steps leave 0.372 of the
  // speed, so the damping comes out near 0.628.
  float perStep = 1.0f / (1.0f + dt * drag);
  return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

bool inBulletWorld(const btCollisionObject& object) { return object.getWorldArrayIndex() >= 0; }

}  // namespace

void PhysicsWorld::syncTransforms() {
  linkPending();
  syncPoses();
  linkPending();  // colliders whose scale changed while syncing
}

void PhysicsWorld::linkPending() {
  if (wheelsDirty_) relinkWheels();
  while (!pendingLinks_.empty()) {
    std::vector<Collider*> batch;
    // Swapping the list out keeps the loop valid if more colliders are queued meanwhile; they land
    // in the emptied list and the outer loop takes them up.
    batch.swap(pendingLinks_);
    for (Collider* collider : batch) {
      ColliderState& s = collider->state();
      if (!s.pending) continue;
      s.pending = false;
      if (s.world == this) link(*collider);
    }
  }
  // Bodies come after the colliders, so refreshBody() works out mass and centre from the children
  // just linked.
  while (!dirtyBodies_.empty()) {
    std::vector<Rigidbody*> batch;
    batch.swap(dirtyBodies_);
    for (Rigidbody* body : batch) refreshBody(*body);
  }
}

void PhysicsWorld::link(Collider& collider) {
  // This has to come first: Bullet's object or compound still points at s.shape, which is replaced
  // below when the scale has changed.
  unlink(collider);
  Rigidbody* body = findBody(collider.gameObject());
  if (body && collider.isStaticOnly()) {
    Debug::logWarning("The mesh collider on '" + collider.gameObject().path() +
                      "' is under a Rigidbody; it stays static scenery.");
    body = nullptr;
  }
  ColliderState& s = collider.state();
  glm::vec3 scale = shapeScaleOf(collider);
  if (!s.shape || s.shapeScale != scale) {
    s.shape = collider.makeShape(scale);
    s.shapeScale = scale;
  }
  // A mesh without triangles makes no shape; the collider then stays unlinked, with Link::None.
  if (!s.shape) return;
  if (body && !collider.isTrigger()) {
    linkAsChild(collider, *body);
  } else {
    linkAsObject(collider, body);
  }
}

void PhysicsWorld::linkAsChild(Collider& collider, Rigidbody& body) {
  ColliderState& s = collider.state();
  detail::BodyState& b = body.state();
  s.link = ColliderState::Link::Child;
  s.body = &body;
  s.relative = objectPose(body.transform()).inverse() * detail::shapeWorldTransform(collider);
  s.poseStamp = detail::chainStamp(collider.transform(), &body.transform());
  b.children.push_back(&collider);
  // Bullet puts a body's origin at its centre of mass, so child poses are stored relative to that:
  // with the centre at y 0.5, a collider at y 0.5 becomes a child at 0. placeChildren() redoes
  // this when the centre moves.
  b.shape->addChildShape(shift(-b.center) * s.relative, s.shape.get());
  bodyChanged(body);
}

void PhysicsWorld::linkAsObject(Collider& collider, Rigidbody* body) {
  ColliderState& s = collider.state();
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(s.shape.get());
  object->setUserPointer(&collider);
  object->setUserIndex(detail::kTagCollider);
  object->setFriction(0.6f);
  int flags = object->getCollisionFlags();
  if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  detail::FilterGroup group;
  if (body) {
    // A trigger riding on a body: moved with it after every step, never simulated.
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    group = detail::kBodyTrigger;
    object->setActivationState(DISABLE_DEACTIVATION);
    s.relative = objectPose(body->transform()).inverse() * detail::shapeWorldTransform(collider);
    s.poseStamp = detail::chainStamp(collider.transform(), &body->transform());
    object->setWorldTransform(body->state().objectTransform() * s.relative);
    body->state().followers.push_back(&collider);
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    group = collider.isTrigger() ? detail::kStaticTrigger : detail::kStaticSolid;
    // Solid scenery "sleeps", so bodies resting on it and asleep cost nothing; triggers
    // stay awake so they still notice sleeping bodies.
    if (!collider.isTrigger()) object->setActivationState(ISLAND_SLEEPING);
    s.poseStamp = detail::chainStamp(collider.transform());
    object->setWorldTransform(detail::shapeWorldTransform(collider));
  }
  object->setCollisionFlags(flags);
  bullet_->world->addCollisionObject(object.get(), group, detail::filterMask(group));
  s.object = std::move(object);
  s.link = ColliderState::Link::Object;
  s.body = body;
}

void PhysicsWorld::unlink(Collider& collider) {
  ColliderState& s = collider.state();
  if (s.link == ColliderState::Link::Child) {
    detail::BodyState& b = s.body->state();
    auto it = std::find(b.children.begin(), b.children.end(), &collider);
    if (it != b.children.end()) {
      // Bullet removes by moving the last child into the gap; the list does the same.
      auto index = static_cast<int>(it - b.children.begin());
      b.shape->removeChildShapeByIndex(index);
      std::swap(*it, b.children.back());
      b.children.pop_back();
    }
    // Cached contacts name a compound's children by index, and the removal may have given the last
    // child a new one.
    if (inBulletWorld(*b.body)) cleanPairs(*b.body);
    bodyChanged(*s.body);
  } else if (s.link == ColliderState::Link::Object) {
    // The world holds a bare pointer to the object, so it is taken out before the reset below
    // destroys it.
    bullet_->world->removeCollisionObject(s.object.get());
    if (s.body) std::erase(s.body->state().followers, &collider);
    s.object.reset();
  }
  s.link = ColliderState::Link::None;
  s.body = nullptr;
}

void PhysicsWorld::relinkWheels() {
  wheelsDirty_ = false;
  // The lists are rebuilt from scratch. A wheel for which findBody() finds nothing keeps a null
  // body and joins no list, so WheelSolver does not see it.
  for (Rigidbody* body : bodies_) body->state().wheels.clear();
  for (WheelCollider* wheel : wheels_) {
    wheel->state().body = findBody(wheel->gameObject());
    if (wheel->state().body) wheel->state().body->state().wheels.push_back(wheel);
  }
}

// ------------------------------------------------------------------------- mass

void PhysicsWorld::placeChildren(Rigidbody& body) {
  detail::BodyState& b = body.state();
  b.center = b.requestedCenter;
  if (b.autoCenter) {
    // The centre of the colliders, weighted by the volume of their bounding boxes.
    glm::vec3 sum(0.0f);
    float volume = 0.0f;
    for (Collider* child : b.children) {
      btVector3 low, high;
      child->state().shape->getAabb(child->state().relative, low, high);
      btVector3 size = high - low;
      float v = size.x() * size.y() * size.z();
      sum += toGlm((low + high) * 0.5f) * v;
      volume += v;
    }
    // Boxes of volume 1 at x 0 and volume 3 at x 4 give 12 / 4 = 3. Without any volume the centre
    // falls back to the object's origin.
    b.center = volume > 0.0f ? sum / volume : glm::vec3(0.0f);
  }
  btTransform toCenter = shift(-b.center);
  for (std::size_t i = 0; i < b.children.size(); ++i) {
    // Index i must mean the same collider in children and in the compound; linkAsChild() appends
    // to both and unlink() removes from both in the same way. Passing false puts off the bounds
    // until the single recalculation after the loop.
    b.shape->updateChildTransform(static_cast<int>(i), toCenter * b.children[i]->state().relative,
                                  false);
  }
  b.shape->recalculateLocalAabb();
}

void PhysicsWorld::refreshBody(Rigidbody& body) {
  detail::BodyState& s = body.state();
  if (s.world != this) return;
  btRigidBody& b = *s.body;
  // Taken before placeChildren() can change s.center. The body's transform is rebuilt from this
  // pose and the new centre, so the object stays put while its centre of mass moves.
  btTransform pose = s.objectTransform();
  placeChildren(body);
  b.setWorldTransform(pose * shift(s.center));
  b.setInterpolationWorldTransform(b.getWorldTransform());

  bool added = inBulletWorld(b);
  bool typeChanged = b.isKinematicObject() != s.kinematic;
  // The filter group is given when a body is added, so a switch between kinematic and dynamic
  // takes it out here and adds it again below.
  if (added && typeChanged) bullet_->world->removeRigidBody(&b);
  int flags = b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (s.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  b.setCollisionFlags(flags);

  // Bullet takes zero mass to mean immovable, which suits kinematic bodies; a dynamic one gets at
  // least 1e-4.
  float mass = s.kinematic ? 0.0f : std::max(body.mass, 1e-4f);
  btVector3 inertia(0, 0, 0);
  if (!s.kinematic) {
    if (s.children.empty()) {
      // There are no shapes to derive inertia from, and zero would keep the body from turning.
      // 1000 kg gives 100 about each axis.
      inertia = btVector3(1, 1, 1) * (0.1f * mass);
    } else {
      s.shape->calculateLocalInertia(mass, inertia);
    }
  }
  b.setMassProps(mass, inertia);
  b.updateInertiaTensor();
  b.setGravity(s.kinematic || !s.useGravity ? btVector3(0, 0, 0) : toBt(gravity_));
  b.setAngularFactor(s.freezeRotation ? 0.0f : 1.0f);
  b.setDamping(bulletDamping(s.drag, dampingStep_), bulletDamping(s.angularDrag, dampingStep_));
  if (s.kinematic) {
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // activate() does not leave DISABLE_DEACTIVATION by itself, so a body that was kinematic has
    // to be forced out of it or it would never fall asleep.
    if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
    b.activate(true);
  }
  if (!added || typeChanged) {
    auto group = s.kinematic ? detail::kKinematic : detail::kDynamic;
    bullet_->world->addRigidBody(&b, group, detail::filterMask(group));
  } else {
    bullet_->world->updateSingleAabb(&b);
  }
  // The raw value, not the clamped one: syncBody() compares it with body.mass, and a mass of 0
  // would otherwise refresh the body on each sync.
  s.appliedMass = body.mass;
  s.massDirty = false;
  followBody(body);
}

// ------------------------------------------------------------------------ poses

void PhysicsWorld::syncPoses() {
  for (Rigidbody* body : bodies_) syncBody(*body);
  for (Collider* collider : colliders_) {
    const ColliderState& s = collider->state();
    // Children and followers are left to syncBody().
    if (s.link == ColliderState::Link::Object && !s.body) syncStatic(*collider);
  }
}

void PhysicsWorld::syncBody(Rigidbody& body) {
  detail::BodyState& s = body.state();
  if (body.mass != s.appliedMass || s.massDirty) refreshBody(body);
  Transform& t = body.transform();
  bool moved;
  if (s.kinematic) {
    // Kinematic bodies follow their transform, parents included.
    std::uint64_t stamp = detail::chainStamp(t);
    moved = stamp != s.poseStamp;
    s.poseStamp = stamp;
  } else {
    // Only the body's own transform counts here, and its version is remembered at once, so a pose
    // written by code is applied a single time.
    moved = t.version() != s.writtenVersion;
    s.writtenVersion = t.version();
  }
  if (moved) {
    s.setObjectTransform(t.position(), t.rotation());
    if (!s.kinematic) s.body->activate(true);
    bullet_->world->updateSingleAabb(s.body.get());
    followBody(body);
  }
  // A member on an object of its own may have moved or been scaled within the body.
  auto check = [&](Collider* member) {
    const ColliderState& m = member->state();
    // The stamp covers the member's chain below the body, so the body's own motion does not show
    // in it. A scale change on the body itself only shows as moved, hence the scale test that
    // follows.
    bool shifted =
        &member->transform() != &t && detail::chainStamp(member->transform(), &t) != m.poseStamp;
    if (shifted || (moved && shapeScaleOf(*member) != m.shapeScale)) queueLink(*member);
  };
  for (Collider* child : s.children) check(child);
  for (Collider* follower : s.followers) check(follower);
}

void PhysicsWorld::syncStatic(Collider& collider) {
  ColliderState& s = collider.state();
  std::uint64_t stamp = detail::chainStamp(collider.transform());
  if (stamp == s.poseStamp) return;
  s.poseStamp = stamp;
  // A new scale needs a new shape, which link() makes in the second linkPending() of
  // syncTransforms(); a plain move only shifts the object.
  if (shapeScaleOf(collider) != s.shapeScale) {
    queueLink(collider);
    return;
  }
  s.object->setWorldTransform(detail::shapeWorldTransform(collider));
  bullet_->world->updateSingleAabb(s.object.get());
}

}  // namespace engine
