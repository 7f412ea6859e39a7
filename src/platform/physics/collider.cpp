/*
 * Ties a collider's life to the physics world: enabling adds it, disabling or destroying removes
 * it, and edits made while it is in a world relink it there. The state's world pointer tells
 * whether there is a world to notify, so edits made outside one are simply stored.
 */
#include "platform/physics/collider.h"

#include "platform/core/game_object.h"
#include "platform/physics/detail/collider_state.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

Collider::Collider(glm::vec3 center)
    : center_(center), state_(std::make_unique<detail::ColliderState>()) {}

Collider::~Collider() {
  if (state_->world) state_->world->remove(*this);
}

void Collider::onEnable() { PhysicsWorld::current().add(*this); }

void Collider::onDisable() {
  if (state_->world) state_->world->remove(*this);
}

void Collider::setTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  if (state_->world) state_->world->relink(*this);
}

void Collider::setCenter(glm::vec3 center) {
  center_ = center;
  shapeChanged();
}

void Collider::shapeChanged() {
  // Scales are compared as absolute values, so -1 can never match a real one.
  state_->shapeScale = glm::vec3(-1.0f);  // forces a rebuild when linked again
  if (state_->world) state_->world->relink(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // While linked, the body recorded at linking is the answer; otherwise the object and its parents
  // are searched.
  if (state_->world && state_->link != detail::ColliderState::Link::None) return state_->body;
  return gameObject().getComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
  btTransform where = detail::shapeWorldTransform(*this);
  std::unique_ptr<btCollisionShape> scratch;
  const btCollisionShape* shape = state_->shape.get();
  // A missing or outdated shape is measured through a temporary one, leaving the shape the world
  // may be using untouched.
  if (!shape || state_->shapeScale != glm::abs(transform().lossyScale())) {
    scratch = makeShape(glm::abs(transform().lossyScale()));
    shape = scratch.get();
  }
  if (!shape) return {detail::toGlm(where.getOrigin()), glm::vec3(0.0f)};
  btVector3 low, high;
  shape->getAabb(where, low, high);
  glm::vec3 lo = detail::toGlm(low), hi = detail::toGlm(high);
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace engine
