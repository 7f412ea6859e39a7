/*
 * Passing the trigger moves the shared revive point to this checkpoint's target and hides the pick
 * mesh, whichever collider entered; the tag decides only whether the sound plays.
 */
#include "mission/CheckPointFreeMood.h"

#include "mission/CheckPointController.h"
#include "mission/SceneObjects.h"
#include "platform/physics/collider.h"

namespace game {

void CheckPointFreeMood::onTriggerEnter(engine::Collider& other) {
  CheckPointController& controller = *CheckPointController::instance;
  if (other.gameObject().compareTag("PlayerCollider")) controller.PlayPickSound();
  controller.setResetPoint(target.get());
  setActiveIfSet(pickMesh, false);
  invoke("reactivate", 5.0f, [this] { reactivate(); });
}

void CheckPointFreeMood::reactivate() { gameObject().setActive(true); }

}  // namespace game
