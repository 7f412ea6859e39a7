/*
 * Shows the ramp camera following a given object for four seconds; a second SwitchCamera call
 * meanwhile ends it early.
 */
#include "camera/RampController.h"

namespace game {

namespace {
constexpr float kRampCameraSeconds = 4.0f;
}

void RampController::start() { camera->setActive(false); }

void RampController::SwitchCamera(engine::GameObject& other) {
  if (isCameraSwitched) {
    ResetCamera();
    return;
  }
  isCameraSwitched = true;
  camera->setActive(true);
  // Set before enabling, so the follower does not start on an earlier target.
  smooth->target = &other.transform();
  smooth->setEnabled(true);
  invoke("ResetCamera", kRampCameraSeconds, [this] { ResetCamera(); });
}

void RampController::ResetCamera() {
  isCameraSwitched = false;
  engine::Time::setTimeScale(1.0f);
  camera->setActive(false);
  smooth->setEnabled(false);
}

}  // namespace game
