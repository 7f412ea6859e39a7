/*
 * Walks and turns a character from a stored input vector. move() only records the input;
 * fixedUpdate() uses it to turn, then walk, then set the animator's flag. awake() finds or adds
 * the components the other methods rely on, and an animator is optional.
 */
#include "platform/packages/character/third_person_character.h"

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/media/animator.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"

namespace engine {
namespace {
// Input this short or shorter counts as standing still.
constexpr float kStill = 1e-3f;
}

void ThirdPersonCharacter::awake() {
  GameObject& go = gameObject();
  Rigidbody* body = go.getComponent<Rigidbody>();
  // An existing body keeps its own settings; rotation is frozen only on one added here.
  if (!body) {
    body = &go.addComponent<Rigidbody>();
    body->setFreezeRotation(true);  // it turns by its own hand, never topples
  }
  body_ = body;
  if (!go.getComponent<CapsuleCollider>()) {
    go.addComponent<CapsuleCollider>(capsuleRadius, capsuleHeight,
                                     glm::vec3{0, capsuleHeight * 0.5f, 0});
  }
  animator_ = go.getComponentInChildren<Animator>();
}

void ThirdPersonCharacter::move(glm::vec3 direction) {
  direction.y = 0;
  float amount = glm::length(direction);
  // Only longer input is scaled down, so diagonal (1, 0, 1) becomes about (0.71, 0, 0.71) while
  // half input stays half speed.
  move_ = amount > 1.0f ? direction / amount : direction;
}

bool ThirdPersonCharacter::isWalking() const { return glm::length(move_) > kStill; }

void ThirdPersonCharacter::fixedUpdate() {
  float dt = Time::deltaTime();
  turn(dt);
  walk(dt);
  if (animator_) animator_->setBool(walkParameter, isWalking());
}

void ThirdPersonCharacter::onDisable() {
  move_ = glm::vec3(0.0f);
  // Stops the walk but keeps vertical speed, so a falling character goes on falling.
  if (body_ && !body_->isKinematic()) body_->setVelocity({0, body_->velocity().y, 0});
  if (animator_) animator_->setBool(walkParameter, false);
}

void ThirdPersonCharacter::turn(float dt) {
  // Without input there is no direction to normalize, so the last facing is kept.
  if (!isWalking()) return;
  glm::quat facing = lookRotation(glm::normalize(move_));
  transform().setRotation(rotateTowards(transform().rotation(), facing, turnSpeed * dt));
}

void ThirdPersonCharacter::walk(float dt) {
  glm::vec3 velocity = move_ * moveSpeed;
  if (body_ && !body_->isKinematic()) {
    body_->setVelocity({velocity.x, body_->velocity().y, velocity.z});  // gravity keeps y
  } else {
    // Without a body, or with a kinematic one, the transform is moved directly.
    transform().translate(velocity * dt);
  }
}

}  // namespace engine
