#include "mission/CheckPoint.h"

#include "mission/CheckPointController.h"
#include "mission/HudMenuManager.h"
#include "mission/SceneObjects.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace game {

namespace {

// A checkpoint's volume is its sphere collider, or its box collider when it has none.
void setVolumeEnabled(engine::GameObject& point, bool enabled) {
  if (auto* sphere = point.getComponent<engine::SphereCollider>()) {
    sphere->setEnabled(enabled);
  } else if (auto* box = point.getComponent<engine::BoxCollider>()) {
    box->setEnabled(enabled);
  }
}

void freeze(const engine::Ref<engine::GameObject>& vehicle) {
  if (!vehicle) return;
  if (auto* body = vehicle->getComponentInParent<engine::Rigidbody>()) body->setKinematic(true);
}

void showFinishFromBehind() {
  auto* camera = engine::findObjectOfType<engine::vehicle::VehicleCamera>();
  if (!camera) return;
  // From -1 the switch lands on mode 0, the chase camera, and counts on from there.
  camera->cameraSwitchCount = -1;
  camera->setCameraMode(engine::vehicle::CameraMode::TPS);
  camera->changeCamera();
}

}  // namespace

void CheckPoint::start() {
  // The next point is revealed as an object, but only passing this one makes it count.
  if (nextPoint && !isFinishPoint) setVolumeEnabled(*nextPoint, false);
  if (!isStartPoint) gameObject().setActive(false);
}

void CheckPoint::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("PlayerCollider") || isAIFinishPoint) return;
  if (isFinishPoint) {
    finish(other);
  } else {
    revealNext();
  }
  CheckPointController::instance->setResetPoint(target.get());
  if (!isPickPoint) {
    gameObject().setActive(false);
  } else {
    setActiveIfSet(pickMesh, false);
  }
}

void CheckPoint::finish(engine::Collider& other) {
  showFinishFromBehind();
  setActiveIfSet(nextPoint, true);
  GameComplete();
  setActiveIfSet(InnerNextPoint, false);
  Playercar = &other.gameObject();
  invoke("FreezPlayerVehicle", 0.5f, [this] { FreezPlayerVehicle(); });
}

void CheckPoint::revealNext() {
  CheckPointController& controller = *CheckPointController::instance;
  if (nextPoint) {
    setVolumeEnabled(*nextPoint, true);
    if (auto* next = nextPoint->getComponent<CheckPoint>())
      controller.targetCheckPoint = next->target;
    nextPoint->setActive(true);
  }
  controller.PlayPickSound();
}

void CheckPoint::GameComplete() { HudMenuManager::instance->GameComplete(); }

void CheckPoint::FreezPlayerVehicle() { freeze(Playercar); }

void CheckPoint::FreezVehicle() { freeze(AIVehicle); }

}  // namespace game
