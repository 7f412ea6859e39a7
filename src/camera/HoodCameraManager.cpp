/*
 * Polls the vehicle camera's mode after each frame's updates and sets body and hood objects to
 * match, so no mode switch has to notify it.
 */
#include "camera/HoodCameraManager.h"

#include "platform/packages/vehicle/vehicle_camera.h"

namespace game {

void HoodCameraManager::start() {
  // Done before the lookup, so the body is shown even when no camera is found.
  showHoodView(false);
  mainCamera = engine::findObjectOfType<engine::vehicle::VehicleCamera>();
  if (!mainCamera) {
    engine::throwUsage("HoodCameraManager", "start", &gameObject(),
                       "no VehicleCamera in the scene");
  }
}

void HoodCameraManager::lateUpdate() {
  if (!mainCamera) return;
  showHoodView(mainCamera->cameraMode == engine::vehicle::CameraMode::FPS);
}

void HoodCameraManager::showHoodView(bool hood) {
  for (const engine::Ref<engine::MeshRenderer>& body : VehicleMain) {
    if (body) body->setEnabled(!hood);
  }
  for (const engine::Ref<engine::GameObject>& entity : hoodCameraEntities) {
    if (entity) entity->setActive(hood);
  }
}

}  // namespace game
