#pragma once
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"

namespace engine {

namespace detail {
struct BodyState;
}

enum class ForceMode {
  Force,           // newtons, over the next physics step
  Impulse,         // newton-seconds, at once
  VelocityChange,  // metres per second, at once, whatever the mass
  Acceleration,    // metres per second squared, over the next step, whatever the mass
};

// A simulated body. Colliders on its object and on children without a body of their own
// make up its shape. Dynamic bodies write their pose to the transform after each physics
// step; kinematic bodies follow their transform; a transform moved by code teleports a
// dynamic body (keeping its velocity).
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass = 1.0f;  // kilograms, read before each step

  bool isKinematic() const;
  void setKinematic(bool kinematic);
  bool useGravity() const;
  void setUseGravity(bool use);
  bool freezeRotation() const;
  void setFreezeRotation(bool freeze);

  glm::vec3 velocity() const;
  void setVelocity(glm::vec3 velocity);
  glm::vec3 angularVelocity() const;  // radians per second, world space
  void setAngularVelocity(glm::vec3 velocity);
  glm::vec3 pointVelocity(glm::vec3 worldPoint) const;

  float drag() const;
  void setDrag(float drag);
  float angularDrag() const;
  void setAngularDrag(float drag);

  // In the object's local space; found from the colliders unless set.
  glm::vec3 centerOfMass() const;
  void setCenterOfMass(glm::vec3 local);
  void resetCenterOfMass();
  glm::vec3 worldCenterOfMass() const;

  void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(glm::vec3 localForce, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(glm::vec3 force, glm::vec3 worldPosition,
                          ForceMode mode = ForceMode::Force);
  void addTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  // Pushes the body away from center, scaled by (1 - distance / radius), as if the
  // explosion sat upwardsModifier lower (which lifts the body); nothing beyond radius.
  void addExplosionForce(float force, glm::vec3 center, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  bool isSleeping() const;
  void wakeUp();

  void onEnable() override;
  void onDisable() override;

  detail::BodyState& state() const { return *state_; }

 private:
  std::unique_ptr<detail::BodyState> state_;
};

}  // namespace engine
