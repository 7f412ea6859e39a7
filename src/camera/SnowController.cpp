#include "camera/SnowController.h"

namespace game {

void SnowController::update() {
  if (!RainFallParticleSystem) return;
  engine::Transform& curtain = RainFallParticleSystem->transform();
  const engine::Transform& camera = Camera->transform();
  // The offset follows last frame's heading: the curtain turns after it moves.
  glm::vec3 offset = curtain.rotation() * glm::vec3(0.0f, RainHeight, RainForwardOffset);
  curtain.setPosition(camera.position() + offset);
  curtain.setRotation(engine::fromEuler({0.0f, camera.eulerAngles().y, 0.0f}));
}

}  // namespace game
