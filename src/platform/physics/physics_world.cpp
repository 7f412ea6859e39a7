/*
 * Runs the fixed step and keeps the lists of bodies, colliders and wheels that take part in it. A
 * component's state holds a pointer to its world, which marks it as registered and turns a second
 * add or remove into a no-op. Structural changes are mostly queued: colliders go to pendingLinks_,
 * bodies to dirtyBodies_, and wheels raise wheelsDirty_, to be worked off by a later sync. Removal
 * also takes the component out of these queues, since they hold plain pointers that would
 * otherwise dangle.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/body_state.h"
#include "platform/physics/detail/collider_state.h"
#include "platform/physics/detail/contact_tracker.h"
#include "platform/physics/detail/wheel_solver.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace engine {

using detail::toBt;
using detail::toGlm;

PhysicsWorld::PhysicsWorld()
    : bullet_(std::make_unique<detail::BulletWorld>()),
      contacts_(std::make_unique<detail::ContactTracker>()) {
  bullet_->world->setGravity(toBt(gravity_));
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::current() { return Engine::require().system<PhysicsWorld>(); }

void PhysicsWorld::setGravity(glm::vec3 gravity) {
  gravity_ = gravity;
  bullet_->world->setGravity(toBt(gravity));
  // Bodies at rest must notice a change of gravity too.
  for (Rigidbody* body : bodies_) bodyChanged(*body);
}

// --------------------------------------------------------------------------- stepping

void PhysicsWorld::fixedStep(float dt) {
  // Comes first so that wheels and simulation work with the links and poses game code has just
  // set.
  syncTransforms();
  refreshDamping(dt);
  for (Rigidbody* body : bodies_) {
    if (!body->state().wheels.empty()) detail::WheelSolver::solve(*bullet_, *body, dt);
  }
  for (Rigidbody* body : bodies_) {
    // Keeps the velocity from just before the simulation, because resolving contacts overwrites
    // it.
    body->state().impactVelocity = toGlm(body->state().body->getLinearVelocity());
  }
  // With zero substeps Bullet advances by exactly dt in a single step, without its own time
  // accumulator or interpolation.
  bullet_->world->stepSimulation(dt, 0, dt);
  writeBack();
  for (Rigidbody* body : bodies_) detail::WheelSolver::advance(*body, dt);
  contacts_->gather(*bullet_->dispatcher);
}

void PhysicsWorld::afterFixedStep() { contacts_->dispatch(); }

void PhysicsWorld::writeBack() {
  for (Rigidbody* body : bodies_) {
    detail::BodyState& s = body->state();
    // Kinematic bodies take their pose from the transform, so writing back would reverse the flow.
    // Sleeping bodies have not moved.
    if (s.kinematic || !s.body->isActive()) continue;
    btTransform t = s.objectTransform();
    Transform& transform = body->transform();
    transform.setPositionAndRotation(toGlm(t.getOrigin()), toGlm(t.getRotation()));
    // Remembers the version this write produced, so that it can be told apart from a later move by
    // code.
    s.writtenVersion = transform.version();
    followBody(*body);
  }
}

// Moves the colliders that have a collision object of their own but belong to this body. Each pose
// is the body's object pose times the collider's relative one, and the bounding box must be
// updated too or the broad phase would look in the old place.
void PhysicsWorld::followBody(Rigidbody& body) {
  detail::BodyState& s = body.state();
  if (s.followers.empty()) return;
  btTransform objectPose = s.objectTransform();
  for (Collider* follower : s.followers) {
    btCollisionObject& object = *follower->state().object;
    object.setWorldTransform(objectPose * follower->state().relative);
    bullet_->world->updateSingleAabb(&object);
  }
}

void PhysicsWorld::refreshDamping(float dt) {
  // The applied damping depends on the step length, so a new dt marks every body as changed and
  // syncs again before the simulation. dampingStep_ starts at 0, so the first step with a positive
  // dt does this as well.
  if (dt == dampingStep_) return;
  dampingStep_ = dt;
  for (Rigidbody* body : bodies_) bodyChanged(*body);
  syncTransforms();
}

// ----------------------------------------------------------------------- registration

void PhysicsWorld::add(Rigidbody& body) {
  detail::BodyState& s = body.state();
  if (s.world) return;
  s.world = this;
  bodies_.push_back(&body);
  Transform& t = body.transform();
  s.setObjectTransform(t.position(), t.rotation());
  s.writtenVersion = t.version();
  s.poseStamp = detail::chainStamp(t);
  s.massDirty = true;
  refreshBody(body);
  // Colliders below it that were static, or belonged to a body further up, are its now.
  for (Collider* collider : body.gameObject().getComponentsInChildren<Collider>()) {
    if (collider->state().world == this) queueLink(*collider);
  }
  wheelsDirty_ = true;
}

void PhysicsWorld::remove(Rigidbody& body) {
  detail::BodyState& s = body.state();
  if (s.world != this) return;
  // Copied so that the loop stays valid even if unlink edits the body's own lists.
  std::vector<Collider*> members = s.children;
  members.insert(members.end(), s.followers.begin(), s.followers.end());
  for (Collider* collider : members) {
    unlink(*collider);
    // Only queued here. By the time the link is made, s.world is null and findBody passes over
    // this body to one further up, if there is one.
    queueLink(*collider);
  }
  for (WheelCollider* wheel : s.wheels) wheel->state().body = nullptr;
  s.wheels.clear();
  wheelsDirty_ = true;
  bullet_->world->removeRigidBody(s.body.get());
  s.world = nullptr;
  std::erase(bodies_, &body);
  std::erase(dirtyBodies_, &body);
}

void PhysicsWorld::add(Collider& collider) {
  detail::ColliderState& s = collider.state();
  if (s.world) return;
  s.world = this;
  colliders_.push_back(&collider);
  queueLink(collider);
}

void PhysicsWorld::remove(Collider& collider) {
  detail::ColliderState& s = collider.state();
  if (s.world != this) return;
  unlink(collider);
  contacts_->forget(collider);
  s.world = nullptr;
  // Cleared together with the queue entry; if it stayed set, queueLink would ignore the collider
  // after it is added again.
  s.pending = false;
  std::erase(colliders_, &collider);
  std::erase(pendingLinks_, &collider);
}

void PhysicsWorld::add(WheelCollider& wheel) {
  if (wheel.state().world) return;
  wheel.state().world = this;
  wheels_.push_back(&wheel);
  wheelsDirty_ = true;
}

void PhysicsWorld::remove(WheelCollider& wheel) {
  detail::WheelState& s = wheel.state();
  if (s.world != this) return;
  if (s.body) std::erase(s.body->state().wheels, &wheel);
  s.body = nullptr;
  s.world = nullptr;
  std::erase(wheels_, &wheel);
}

void PhysicsWorld::relink(Collider& collider) {
  if (collider.state().world == this) queueLink(collider);
}

void PhysicsWorld::bodyChanged(Rigidbody& body) {
  // A body outside the world needs no entry: its state keeps the change, and add refreshes it.
  if (body.state().world != this) return;
  if (std::find(dirtyBodies_.begin(), dirtyBodies_.end(), &body) == dirtyBodies_.end()) {
    dirtyBodies_.push_back(&body);
  }
}

void PhysicsWorld::queueLink(Collider& collider) {
  detail::ColliderState& s = collider.state();
  // The flag keeps a collider from being queued twice without searching the list.
  if (s.pending) return;
  s.pending = true;
  pendingLinks_.push_back(&collider);
}

// Walks from the object itself up through its parents and returns the nearest registered body. A
// disabled body is skipped, so its colliders can count towards an ancestor's body. Null means the
// collider is static.
Rigidbody* PhysicsWorld::findBody(const GameObject& object) const {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    Rigidbody* body = t->gameObject().getComponent<Rigidbody>();
    if (body && body->state().world == this) return body;
  }
  return nullptr;
}

// Drops the contact data Bullet caches for the object's overlapping pairs, which depends on the
// shapes involved. The handle is null while the object is not in the Bullet world.
void PhysicsWorld::cleanPairs(btCollisionObject& object) {
  if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
    bullet_->broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy,
                                                                        bullet_->dispatcher.get());
  }
}

}  // namespace engine
