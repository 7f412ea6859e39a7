#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;

// Where a wheel touches the ground. Slips are normalised to about -1 ... 1: forward slip
// is negative while the wheel spins faster than the ground (driving), positive while it
// turns slower (braking); sideways slip is the share of the contact's speed that goes
// sideways.
struct WheelHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  glm::vec3 forwardDir{0.0f};
  glm::vec3 sidewaysDir{0.0f};
  float force = 0.0f;  // suspension force, newtons
  float forwardSlip = 0.0f;
  float sidewaysSlip = 0.0f;
  Collider* collider = nullptr;
};

namespace detail {
// What the physics world keeps for a wheel between steps.
struct WheelState {
  PhysicsWorld* world = nullptr;  // set while registered
  Rigidbody* body = nullptr;
  bool grounded = false;
  WheelHit hit;
  float spin = 0.0f;       // radians per second
  float spinAngle = 0.0f;  // radians, for the visible wheel
  float compression = 0.0f;
  float centreOffset = 0.0f;  // how far below the object the centre sits
};
}  // namespace detail

// A ray-cast wheel of the nearest Rigidbody above it. The object's position is the wheel
// centre with the suspension fully compressed; the suspension extends along the object's
// -Y by up to suspensionDistance. Each physics step the wheel casts a ray down (ignoring
// triggers and its own body), pushes the body up with a spring and damper, and applies
// tyre friction from motor and brake torque, the steer angle and the ground speed.
class WheelCollider : public Component {
 public:
  explicit WheelCollider(float radius = 0.35f, float suspensionDistance = 0.2f);
  ~WheelCollider() override;

  float radius;
  float suspensionDistance;
  float spring = 35000.0f;  // newtons per metre of compression
  float damper = 4500.0f;   // newtons per metre per second
  float wheelMass = 20.0f;  // kilograms, for the wheel's spin inertia
  float forwardStiffness = 1.0f;
  float sidewaysStiffness = 1.0f;
  float friction = 1.0f;               // grip coefficient against the ground
  float forceAppPointDistance = 0.0f;  // tyre forces act this far above the contact

  float motorTorque = 0.0f;  // newton-metres, positive drives forward
  float brakeTorque = 0.0f;  // newton-metres, at least 0
  float steerAngle = 0.0f;   // degrees about the wheel's up axis, positive turns right

  bool enabled() const { return enabledFlag(); }
  void setEnabled(bool enabled) { setEnabledFlag(enabled); }
  bool isGrounded() const { return state_.grounded; }
  // Fills hit and answers true while grounded; otherwise leaves an empty hit and answers false.
  bool getGroundHit(WheelHit& hit) const;
  float rpm() const;
  float angularVelocity() const { return state_.spin; }     // radians per second
  float compression() const { return state_.compression; }  // 0 extended ... 1 compressed
  Rigidbody* attachedRigidbody() const;
  // The wheel centre and its rotation with steering and spin, for the visible wheel.
  void getWorldPose(glm::vec3& position, glm::quat& rotation) const;

  void onEnable() override;
  void onDisable() override;

  detail::WheelState& state() { return state_; }

 private:
  detail::WheelState state_;
};

}  // namespace engine
