/*
 * Wraps one Bullet body for game code. Velocities and forces go directly to Bullet, while settings
 * such as drag, gravity use or centre of mass are stored in the shared state and reported to the
 * world, which applies them at a later sync. Without a world only the state changes, and
 * registration picks it up. Forces cannot wait for that sync, so the force methods first bring an
 * outdated mass up to date.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/physics/detail/body_state.h"
#include "platform/physics/physics_world.h"

namespace engine {

using detail::toBt;
using detail::toGlm;

Rigidbody::Rigidbody() : state_(std::make_unique<detail::BodyState>()) {
  // Leads from the Bullet object back to this component; the tag tells ray filters that this is a
  // body with children.
  state_->body->setUserPointer(this);
  state_->body->setUserIndex(detail::kTagBody);
}

Rigidbody::~Rigidbody() {
  // The world holds plain pointers to bodies, so this one must leave before its state is freed.
  // After onDisable the pointer is already null.
  if (state_->world) state_->world->remove(*this);
}

void Rigidbody::onEnable() { PhysicsWorld::current().add(*this); }

void Rigidbody::onDisable() {
  if (state_->world) state_->world->remove(*this);
}

namespace {
void changed(Rigidbody& body) {
  if (PhysicsWorld* world = body.state().world) world->bodyChanged(body);
}
// Forces act on the mass as it is now, also when it was set after the last step.
void applyMass(Rigidbody& body) {
  detail::BodyState& s = body.state();
  // mass is a public field with no setter to report a change, so it is compared with the value
  // last applied. After a change from 1 to 5, an impulse of 10 must add 2 m/s, not 10.
  if (s.world && (body.mass != s.appliedMass || s.massDirty)) s.world->refreshBody(body);
}
}  // namespace

bool Rigidbody::isKinematic() const { return state_->kinematic; }

void Rigidbody::setKinematic(bool kinematic) {
  if (state_->kinematic == kinematic) return;
  state_->kinematic = kinematic;
  // A body switching either way starts from rest, as in mainstream engines.
  state_->body->setLinearVelocity(btVector3(0, 0, 0));
  state_->body->setAngularVelocity(btVector3(0, 0, 0));
  // Its mass changes with it, so a force right after the switch must see the new one.
  state_->massDirty = true;
  changed(*this);
}

bool Rigidbody::useGravity() const { return state_->useGravity; }

void Rigidbody::setUseGravity(bool use) {
  if (state_->useGravity == use) return;
  state_->useGravity = use;
  changed(*this);
}

bool Rigidbody::freezeRotation() const { return state_->freezeRotation; }

void Rigidbody::setFreezeRotation(bool freeze) {
  if (state_->freezeRotation == freeze) return;
  state_->freezeRotation = freeze;
  // Spin left over from before the freeze is cleared.
  if (freeze) state_->body->setAngularVelocity(btVector3(0, 0, 0));
  changed(*this);
}

glm::vec3 Rigidbody::velocity() const { return toGlm(state_->body->getLinearVelocity()); }

void Rigidbody::setVelocity(glm::vec3 velocity) {
  state_->body->setLinearVelocity(toBt(velocity));
  // Bullet does not move a sleeping body, so a real velocity wakes it. Setting zero lets it sleep
  // on.
  if (glm::dot(velocity, velocity) > 0) state_->body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const { return toGlm(state_->body->getAngularVelocity()); }

void Rigidbody::setAngularVelocity(glm::vec3 velocity) {
  if (state_->freezeRotation) return;
  state_->body->setAngularVelocity(toBt(velocity));
  if (glm::dot(velocity, velocity) > 0) state_->body->activate(true);
}

glm::vec3 Rigidbody::pointVelocity(glm::vec3 worldPoint) const {
  const btRigidBody& b = *state_->body;
  // Bullet expects an offset from the centre of mass in world axes and adds spin × offset to the
  // linear velocity. A spin of (0, 2, 0) at offset (3, 0, 0) adds (0, 0, -6).
  return toGlm(b.getVelocityInLocalPoint(toBt(worldPoint) - b.getCenterOfMassPosition()));
}

float Rigidbody::drag() const { return state_->drag; }

void Rigidbody::setDrag(float drag) {
  // Negative drag would add speed instead of removing it, so it is clamped to zero.
  state_->drag = std::max(0.0f, drag);
  changed(*this);
}

float Rigidbody::angularDrag() const { return state_->angularDrag; }

void Rigidbody::setAngularDrag(float drag) {
  state_->angularDrag = std::max(0.0f, drag);
  changed(*this);
}

glm::vec3 Rigidbody::centerOfMass() const {
  // The automatic centre and the requested one are stored apart, so a reset does not have to undo
  // anything.
  return state_->autoCenter ? state_->center : state_->requestedCenter;
}

void Rigidbody::setCenterOfMass(glm::vec3 local) {
  state_->autoCenter = false;
  state_->requestedCenter = local;
  state_->massDirty = true;
  changed(*this);
}

void Rigidbody::resetCenterOfMass() {
  state_->autoCenter = true;
  state_->massDirty = true;
  changed(*this);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  // Bullet's centre is current only while the body is registered and no mass change is waiting.
  // Otherwise it is worked out from the transform.
  if (state_->world && !state_->massDirty) return toGlm(state_->body->getCenterOfMassPosition());
  return transform().transformPoint(centerOfMass());
}

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
  btRigidBody& b = *state_->body;
  if (state_->kinematic) return;
  applyMass(*this);
  // Bullet does not integrate forces on a sleeping body, so it has to be woken.
  b.activate(true);
  switch (mode) {
    case ForceMode::Force:
      b.applyCentralForce(toBt(force));
      break;
    case ForceMode::Acceleration:
      // Bullet divides by the mass later, so multiplying here cancels it: 3 m/s² on 4 kg becomes
      // 12 N and again 3 m/s².
      b.applyCentralForce(toBt(force * mass));
      break;
    case ForceMode::Impulse:
      b.applyCentralImpulse(toBt(force));
      break;
    case ForceMode::VelocityChange:
      b.setLinearVelocity(b.getLinearVelocity() + toBt(force));
      break;
  }
}

void Rigidbody::addRelativeForce(glm::vec3 localForce, ForceMode mode) {
  // Only the rotation is used, so the object's scale does not change the strength.
  addForce(transform().rotation() * localForce, mode);
}

void Rigidbody::addForceAtPosition(glm::vec3 force, glm::vec3 worldPosition, ForceMode mode) {
  btRigidBody& b = *state_->body;
  if (state_->kinematic) return;
  applyMass(*this);
  b.activate(true);
  // Taken after applyMass, because refreshing the body can move its centre of mass.
  btVector3 arm = toBt(worldPosition) - b.getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force:
      b.applyForce(toBt(force), arm);
      break;
    case ForceMode::Acceleration:
      b.applyForce(toBt(force * mass), arm);
      break;
    case ForceMode::Impulse:
      b.applyImpulse(toBt(force), arm);
      break;
    case ForceMode::VelocityChange:
      // The speed gained does not depend on the mass, but the spin from the arm still depends on
      // the inertia.
      b.applyImpulse(toBt(force * mass), arm);
      break;
  }
}

void Rigidbody::addTorque(glm::vec3 torque, ForceMode mode) {
  btRigidBody& b = *state_->body;
  if (state_->kinematic || state_->freezeRotation) return;
  applyMass(*this);
  b.activate(true);
  btVector3 t = toBt(torque);
  // Acceleration and velocity change ignore the inertia: scale by it first.
  btMatrix3x3 inertia = b.getInvInertiaTensorWorld().inverse();
  switch (mode) {
    case ForceMode::Force:
      b.applyTorque(t);
      break;
    case ForceMode::Acceleration:
      b.applyTorque(inertia * t);
      break;
    case ForceMode::Impulse:
      b.applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      // Added directly to the angular velocity, so no inertia is involved.
      b.setAngularVelocity(b.getAngularVelocity() + t);
      break;
  }
}

void Rigidbody::addExplosionForce(float force, glm::vec3 center, float radius,
                                  float upwardsModifier, ForceMode mode) {
  glm::vec3 com = worldCenterOfMass();
  float distance = glm::length(com - center);
  // Also keeps the division by radius below from meeting zero.
  if (radius <= 0.0f || distance > radius) return;
  glm::vec3 away = com - (center - glm::vec3(0.0f, upwardsModifier, 0.0f));
  float length = glm::length(away);
  // A body sitting exactly on the blast goes straight up.
  glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
  // Strength uses the real distance, direction the lowered centre. With force 100, radius 10, a
  // body 4 to the side and upwardsModifier 3, away is (4, 3, 0), the direction (0.8, 0.6, 0) and
  // the strength 60, which gives (48, 36, 0).
  addForce(direction * (force * (1.0f - distance / radius)), mode);
}

// A body that Bullet has only marked as ready to sleep still counts as awake.
bool Rigidbody::isSleeping() const { return state_->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::wakeUp() { state_->body->activate(true); }

}  // namespace engine
