/*
 * Plays a slow-motion cut-in from one trigger entry. The entry checks for the vehicle camera,
 * switches to the fixed one and queues three delayed calls: flash on after 0.4, flash off after
 * 0.5 and hand-back after 0.9. The field value carries the camera mode from the entry to the
 * hand-back, and running_ blocks further entries in between.
 */
#include "camera/CameraTriger.h"

#include "platform/media/audio_source.h"
#include "platform/media/light.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "platform/physics/collider.h"

namespace game {

namespace {
constexpr float kSlowMotion = 0.5f;
constexpr float kFlashAfter = 0.4f;
constexpr float kFlashLasts = 0.1f;
constexpr float kHandBackAfter = 0.4f;
}  // namespace

engine::vehicle::VehicleCamera& CameraTriger::vehicleCamera() {
  auto* camera = engine::findObjectOfType<engine::vehicle::VehicleCamera>();
  if (!camera) {
    engine::throwUsage("CameraTriger", "onTriggerEnter", &gameObject(),
                       "no VehicleCamera in the scene");
  }
  return *camera;
}

void CameraTriger::onTriggerEnter(engine::Collider& other) {
  // A second collider of the vehicle during the cut-in would save the cut-in's own mode.
  if (!other.compareTag("Player") || running_) return;
  // Looked up before anything changes, so a scene without a vehicle camera is reported while time
  // scale and running_ are still untouched.
  engine::vehicle::VehicleCamera& follow = vehicleCamera();
  running_ = true;
  engine::Time::setTimeScale(kSlowMotion);
  Camera->setActive(true);
  showChangeCameraButton(false);
  if (PointLight) PointLight->setActive(true);
  // Must be read before the switch to TPS below, or TPS itself would be saved as the mode to
  // restore.
  value = static_cast<int>(follow.cameraMode);
  follow.setCameraMode(engine::vehicle::CameraMode::TPS);
  invoke("Activeflash", kFlashAfter, [this] { Activeflash(); });
  invoke("Deactive", kFlashAfter + kFlashLasts, [this] { Deactive(); });
  invoke("DeactiveCamera", kFlashAfter + kFlashLasts + kHandBackAfter,
         [this] { DeactiveCamera(); });
}

void CameraTriger::Activeflash() {
  if (auto* sound = Camera->getComponent<engine::AudioSource>()) sound->setEnabled(true);
  flash(true);
}

void CameraTriger::Deactive() {
  flash(false);
  if (auto* sound = Camera->getComponent<engine::AudioSource>()) sound->setEnabled(false);
}

void CameraTriger::DeactiveCamera() {
  engine::vehicle::VehicleCamera& follow = vehicleCamera();
  follow.cameraSwitchCount = value - 1;  // the switch lands on the saved mode
  follow.changeCamera();
  engine::Time::setTimeScale(1.0f);
  Camera->setActive(false);
  running_ = false;
  // running_ is already false again here, so it is the inactive object that keeps the cut-in from
  // repeating.
  gameObject().setActive(false);
  showChangeCameraButton(true);
}

// Without a PointLight the overlay is left alone too. Switching on only sets the intensity,
// because the entry has already activated the light object.
void CameraTriger::flash(bool on) {
  if (!PointLight) return;
  if (auto* light = PointLight->getComponent<engine::Light>()) light->setIntensity(on ? 1.0f : 0);
  if (!on) PointLight->setActive(false);
  if (image) image->setActive(on);
}

void CameraTriger::showChangeCameraButton(bool shown) {
  auto* buttons = engine::findObjectOfType<engine::vehicle::DrivingButtons>();
  if (buttons && buttons->changeCamera) buttons->changeCamera->gameObject().setActive(shown);
}

}  // namespace game
