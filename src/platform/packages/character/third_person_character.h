#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {

class Animator;
class Rigidbody;

// A character on foot, driven by physics: each physics step it walks in the direction
// last given to move() and turns to face it. It brings its own body and capsule when
// its object has none: an upright rigid body and a capsule standing on the object's
// origin.
class ThirdPersonCharacter final : public Behaviour {
 public:
  float moveSpeed = 2.5f;    // units per second at full input
  float turnSpeed = 540.0f;  // degrees per second
  float capsuleRadius = 0.3f;
  float capsuleHeight = 1.0f;
  std::string walkParameter = "walk";  // animator bool, set while walking

  // World-space direction and amount, up to 1; kept until the next call.
  void move(glm::vec3 direction);
  glm::vec3 moveInput() const { return move_; }
  bool isWalking() const;

  void awake() override;
  void fixedUpdate() override;
  void onDisable() override;

 private:
  void turn(float dt);
  void walk(float dt);

  Ref<Rigidbody> body_;
  Ref<Animator> animator_;
  glm::vec3 move_{0.0f};
};

}  // namespace engine
