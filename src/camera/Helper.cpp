/*
 * Turns the arrow towards the controller's current checkpoint on each update and hides its mesh
 * once within DistanceToHide.
 */
#include "camera/Helper.h"

#include "mission/CheckPointController.h"
#include "platform/media/mesh_renderer.h"
#include "state/MConstants.h"

namespace game {

void Helper::update() {
  if (!CheckPointController::instance) return;
  if (MConstants::isGameOver || MConstants::CurrentGameMode == GAME_MODES::FREE) {
    gameObject().setActive(false);
  }
  Target = CheckPointController::instance->targetCheckPoint;
  engine::Transform& arrow = transform();
  // Keeps only the yaw, so the arrow lies level when there is no target or the target is too near
  // for lookAt to run.
  arrow.setEulerAngles({0.0f, arrow.eulerAngles().y, 0.0f});
  if (!Target) return;
  glm::vec3 at = Target->transform().position();
  if (glm::distance(arrow.position(), at) <= DistanceToHide) {
    auto* mesh = gameObject().getComponentInChildren<engine::MeshRenderer>(true);
    if (mesh) mesh->setEnabled(false);
  } else {
    arrow.lookAt(at);
  }
}

}  // namespace game
