/*
 * Ties a wheel to the physics world while it is enabled, and answers queries from state_, which
 * the world keeps between steps. The pose and speed getters convert that state and simulate
 * nothing themselves.
 */
#include "platform/physics/wheel_collider.h"

#include <glm/gtc/constants.hpp>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

WheelCollider::WheelCollider(float radius, float suspensionDistance)
    : radius(radius), suspensionDistance(suspensionDistance) {
  // Starts fully extended, so a pose read before the first physics step is already sensible.
  state_.centreOffset = suspensionDistance;
}

WheelCollider::~WheelCollider() {
  if (state_.world) state_.world->remove(*this);
}

void WheelCollider::onEnable() { PhysicsWorld::current().add(*this); }

void WheelCollider::onDisable() {
  if (state_.world) state_.world->remove(*this);
  // Without this reset getGroundHit would go on reporting the old contact and its collider
  // pointer.
  state_.grounded = false;
  state_.hit = {};
}

bool WheelCollider::getGroundHit(WheelHit& hit) const {
  hit = state_.grounded ? state_.hit : WheelHit{};
  return state_.grounded;
}

// Radians per second to turns per minute: a spin of 10 gives about 95.5.
float WheelCollider::rpm() const { return state_.spin * 60.0f / glm::two_pi<float>(); }

Rigidbody* WheelCollider::attachedRigidbody() const {
  return state_.body ? state_.body : gameObject().getComponentInParent<Rigidbody>();
}

void WheelCollider::getWorldPose(glm::vec3& position, glm::quat& rotation) const {
  const Transform& t = transform();
  position = t.position() - t.up() * state_.centreOffset;
  // Read from the right: the wheel rolls about its axle, steering turns that axle, then the
  // object's rotation applies. angleAxis takes degrees here, hence the conversion of spinAngle.
  rotation =
      t.rotation() * angleAxis(steerAngle, kUp) * angleAxis(glm::degrees(state_.spinAngle), kRight);
}

}  // namespace engine
