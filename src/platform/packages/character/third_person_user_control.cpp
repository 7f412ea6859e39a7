/*
 * Converts two input axes into a world-space direction and hands it to the character on the same
 * object. start() looks up the character and, if needed, a view; update() then sends a new move
 * each frame. Without a character it does nothing.
 */
#include "platform/packages/character/third_person_user_control.h"

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/device/input.h"
#include "platform/media/camera.h"
#include "platform/packages/character/third_person_camera.h"
#include "platform/packages/character/third_person_character.h"

namespace engine {

void ThirdPersonUserControl::start() {
  character_ = gameObject().getComponent<ThirdPersonCharacter>();
  if (view) return;
  if (auto* follow = findObjectOfType<ThirdPersonCamera>()) {
    view = &follow->transform();
  } else if (Camera* camera = Camera::main()) {
    view = &camera->transform();
  }
}

glm::vec3 ThirdPersonUserControl::viewForward() const {
  glm::vec3 forward = view ? view->forward() : kForward;
  forward.y = 0;
  // Looking straight down: fall back to the world's forward rather than no direction.
  return glm::length(forward) > 1e-3f ? glm::normalize(forward) : kForward;
}

void ThirdPersonUserControl::update() {
  if (!character_) return;
  glm::vec3 forward = viewForward();
  // With y up and z forward this gives +x.
  glm::vec3 right = glm::cross(kUp, forward);
  float h = Input::getAxis("Horizontal");
  float v = Input::getAxis("Vertical");
  // Both axes at 1 give a length of about 1.41, which move() cuts to 1.
  character_->move(forward * v + right * h);
}

void ThirdPersonUserControl::onDisable() {
  // The character keeps its last input, so it would walk on without this zero.
  if (character_) character_->move(glm::vec3(0.0f));
}

}  // namespace engine
