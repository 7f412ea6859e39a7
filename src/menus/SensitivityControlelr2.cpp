#include "menus/SensitivityControlelr2.h"

#include <algorithm>

#include "menus/SensitivityValue.h"
#include "mission/PauseMenuManager.h"
#include "platform/packages/vehicle/camera_orbit.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "platform/ui/slider.h"
#include "state/PlayerDataController.h"

namespace game {

void SensitivityControlelr2::onEnable() {
  if (PlayerDataController::Instance) {
    Value = startingSensitivity(Value);
    // Every disable adds the slider's value to the vertical speed; this keeps it in bounds.
    if (orbit) {
      orbit->verticalOrbitSpeed = std::min(orbit->verticalOrbitSpeed, kMaxVerticalOrbitSpeed);
    }
  }
  // A camera without an orbit keeps the one the scene set.
  if (orbitcamera) {
    if (auto* found = orbitcamera->gameObject().getComponent<engine::vehicle::CameraOrbit>()) {
      orbit = found;
    }
  }
  slr->setValue(Value);
}

void SensitivityControlelr2::update() {
  if (orbit) orbit->orbitSpeed = slr->value();
}

void SensitivityControlelr2::onDisable() {
  if (orbit) orbit->verticalOrbitSpeed += slr->value();
  keepSensitivity(slr->value(), "SensitivityControlelr2");
}

void SensitivityControlelr2::OnValueChanged(float v) { sensitivityChanged(v); }

void SensitivityControlelr2::HideFireTutorial() { pauseMenuManager->Resume(); }

}  // namespace game
