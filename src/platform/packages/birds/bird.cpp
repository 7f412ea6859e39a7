/*
 * Moves a bird through its three states, one frame at a time. update() polls the take-off hook
 * while the bird is perched, and the frame that answers true already flies. takeOff() records the
 * origin from which both cruise height and removal distance are measured. fly() then climbs until
 * it reaches cruise height and bobs around it.
 */
#include "platform/packages/birds/bird.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/packages/birds/bird_flock.h"

namespace engine {

void Bird::awake() { flock_ = gameObject().getComponentInParent<BirdFlock>(); }

bool Bird::shouldTakeOff() const {
  // The bird's own hook replaces the flock's; the two are not combined.
  if (takeOffWhen) return takeOffWhen();
  return flock_ && flock_->takeOffWhen && flock_->takeOffWhen();
}

void Bird::takeOff() {
  if (state_ != BirdState::Perched) return;
  state_ = BirdState::TakingOff;
  origin_ = transform().position();
  glm::vec3 facing = transform().forward();
  // Measured from +z towards +x, so a bird facing +x has heading 90 before the scatter.
  heading_ =
      glm::degrees(std::atan2(facing.x, facing.z)) + Random::range(-scatterDegrees, scatterDegrees);
  glideTime_ = 0;
}

void Bird::update() {
  if (removed_) return;
  if (state_ == BirdState::Perched) {
    if (!shouldTakeOff()) return;
    takeOff();
  }
  fly(Time::deltaTime());
  if (glm::distance(transform().position(), origin_) > removeDistance) remove();
}

void Bird::fly(float dt) {
  // Random steps change the turning rate, not the heading itself, so the path curves instead of
  // jittering.
  wander_ =
      std::clamp(wander_ + Random::range(-wanderRate, wanderRate) * dt, -wanderRate, wanderRate);
  heading_ += wander_ * dt;
  glm::quat facing = angleAxis(heading_, kUp);
  glm::vec3 p = transform().position() + facing * kForward * flightSpeed * dt;
  float cruise = origin_.y + cruiseHeight;
  if (state_ == BirdState::TakingOff) {
    p.y = std::min(p.y + climbRate * dt, cruise);
    if (p.y >= cruise) state_ = BirdState::Gliding;
  } else {
    glideTime_ += dt;  // from the top of the climb, so the bob starts level
    float phase = 2.0f * std::numbers::pi_v<float> * bobFrequency * glideTime_;
    p.y = cruise + std::sin(phase) * bobAmplitude;
  }
  transform().setPositionAndRotation(p, facing);
}

void Bird::remove() {
  removed_ = true;
  // Copied first: the hook may end the flock that holds it.
  std::function<void()> hook = onRemoved ? onRemoved : (flock_ ? flock_->onBirdRemoved : nullptr);
  destroy(gameObject());
  if (hook) hook();
}

}  // namespace engine
