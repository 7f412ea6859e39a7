#include "platform/packages/character/third_person_camera.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/engine.h"

namespace engine {

glm::vec3 ThirdPersonCamera::followSpot(glm::vec3 from) const {
  // On a leash: keep the side the camera is on, so it trails the way the target walks
  // and sideways input does not swing the view round with the target.
  glm::vec3 back = from - target->position();
  back.y = 0;
  if (glm::length(back) < 1e-3f) back = -target->forward();
  back.y = 0;
  back = glm::length(back) > 1e-3f ? glm::normalize(back) : -kForward;
  return target->position() + back * distance + kUp * height;
}

void ThirdPersonCamera::start() {
  if (target) snap();
}

void ThirdPersonCamera::snap() {
  if (!target) return;
  glm::vec3 behind = target->position() - target->forward();
  transform().setPosition(followSpot(behind));
  transform().lookAt(target->position() + kUp * lookHeight);
}

void ThirdPersonCamera::lateUpdate() {
  if (!target) return;
  // Frame-rate independent easing: the same share of the gap closes per second.
  float share = 1.0f - std::exp(-followRate * Time::deltaTime());
  glm::vec3 from = transform().position();
  transform().setPosition(engine::lerp(from, followSpot(from), share));
  transform().lookAt(target->position() + kUp * lookHeight);
}

}  // namespace engine
