/*
 * Moves the object towards its target a little each frame while moveNext is set, and clears the
 * flag within 2 units.
 */
#include "world/CarMoveScript.h"

#include <glm/geometric.hpp>

#include "platform/media/animator.h"

namespace game {

void CarMoveScript::start() { moveNext = false; }

void CarMoveScript::update() {
  if (!moveNext) return;
  engine::Debug::log("move");
  glm::vec3 at = transform().position();
  glm::vec3 goal = target->position();
  if (glm::distance(at, goal) < 2.0f) {
    moveNext = false;
    return;
  }
  transform().setPosition(engine::moveTowards(at, goal, speed * engine::Time::deltaTime()));
}

// Leaves moveNext alone, so the vehicle stays put until that is set too.
void CarMoveScript::moveForward() {
  if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setEnabled(false);
}

}  // namespace game
