/*
 * Polls the brake in fixed updates and touches the light objects only when isLightOn has to
 * change.
 */
#include "camera/LightsController.h"

#include "mission/SceneObjects.h"
#include "platform/packages/vehicle/car_controller.h"

namespace game {

void LightsController::start() {
  carController = gameObject().getComponentInParent<engine::vehicle::CarController>();
  isLightOn = false;
  // Comes before the controller check, so the lights are dark even when that check fails.
  setActiveAll(Lights, false);
  if (!carController) {
    engine::throwUsage("LightsController", "start", &gameObject(),
                       "no CarController on this object or its parents");
  }
}

void LightsController::fixedUpdate() {
  if (!carController) return;
  float brake = carController->brakeInput();
  if (brake > 0.0f && !isLightOn) {
    isLightOn = true;
    setActiveAll(Lights, true);
  } else if (brake == 0.0f && isLightOn) {
    isLightOn = false;
    setActiveAll(Lights, false);
  }
}

}  // namespace game
