#include "platform/physics/detail/body_state.h"

namespace engine::detail {

BodyState::BodyState() : shape(std::make_unique<btCompoundShape>(true, 0)) {
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape.get(), btVector3(1, 1, 1));
  info.m_friction = 0.6f;
  info.m_angularDamping = 0.0f;
  body = std::make_unique<btRigidBody>(info);
  // Gravity is set per body, so a body that ignores it is not overridden by the world.
  body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

BodyState::~BodyState() = default;

btTransform BodyState::objectTransform() const {
  return body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), toBt(-center));
}

void BodyState::setObjectTransform(glm::vec3 position, glm::quat rotation) {
  btTransform t = toBt(position, rotation) * btTransform(btQuaternion::getIdentity(), toBt(center));
  body->setWorldTransform(t);
  body->setInterpolationWorldTransform(t);
}

}  // namespace engine::detail
