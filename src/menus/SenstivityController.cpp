/*
 * While enabled, the slider is the source: it is seeded from the record, polled each frame for the
 * orbit speed, and read once more for the save on disabling.
 */
#include "menus/SenstivityController.h"

#include "camera/OrbitCameraMenu.h"
#include "menus/SensitivityValue.h"
#include "mission/PauseMenuManager.h"
#include "platform/media/camera.h"
#include "platform/ui/slider.h"

namespace game {

void SenstivityController::onEnable() {
  Value = startingSensitivity(Value);
  if (camera) {
    // When the component isn't found, an already assigned orbitcamera stays in use.
    if (auto* found = camera->gameObject().getComponent<OrbitCameraMenu>()) orbitcamera = found;
  }
  slr->setValue(Value);
}

void SenstivityController::update() {
  if (orbitcamera) orbitcamera->speed = slr->value();
}

void SenstivityController::onDisable() { keepSensitivity(slr->value(), "SenstivityController"); }

void SenstivityController::OnValueChanged(float v) { sensitivityChanged(v); }

void SenstivityController::HideFireTutorial() { pauseMenuManager->Resume(); }

}  // namespace game
