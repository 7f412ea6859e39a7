/*
 * Places the camera's own object once per late update, from the followed car's transform as it
 * stands then. lateUpdate first applies a mode that changed, then place picks the pose for that
 * mode. A new car or a mode change raises a snap flag that lasts until the next late update, where
 * the chase view alone reads it to skip its smoothing. Without a car the camera stays where it is.
 */
#include "platform/packages/vehicle/vehicle_camera.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/device/input.h"
#include "platform/packages/vehicle/camera_orbit.h"

namespace engine::vehicle {

void VehicleCamera::awake() { orbit_ = gameObject().getComponent<CameraOrbit>(); }

void VehicleCamera::setPlayerVehicle(Transform* vehicle) {
  target_ = vehicle;
  snapNext_ = true;
}

void VehicleCamera::changeCamera() {
  // The counter is public, so the second modulo brings even a negative value into 0 ... 6: 6 gives
  // 0, and -3 gives -2, then 5.
  cameraSwitchCount =
      ((cameraSwitchCount + 1) % kCameraModeCount + kCameraModeCount) % kCameraModeCount;
  setCameraMode(static_cast<CameraMode>(cameraSwitchCount));
}

void VehicleCamera::setCameraMode(CameraMode mode) {
  cameraMode = mode;
  applyCameraMode();
}

void VehicleCamera::applyCameraMode() {
  // Compared before applied_ is overwritten, so applying ORBIT again while it is already on does
  // not run the hook twice.
  bool enteringOrbit = cameraMode == CameraMode::ORBIT && applied_ != CameraMode::ORBIT;
  applied_ = cameraMode;
  if (cameraMode == CameraMode::FIXED) {
    if (const Transform* car = target_.get()) fixedPoint_ = car->transformPoint({4, 3, 20});
  }
  snapNext_ = true;
  if (enteringOrbit && onOrbitModeEnabled) onOrbitModeEnabled();
}

void VehicleCamera::lateUpdate() {
  // cameraMode is a public field; a value written to it directly, without setCameraMode, takes
  // effect here.
  if (cameraMode != applied_) applyCameraMode();
  place(Time::deltaTime(), snapNext_);
  snapNext_ = false;
}

void VehicleCamera::lookFrom(glm::vec3 position, glm::vec3 at) {
  transform().setPosition(position);
  transform().lookAt(at);
}

void VehicleCamera::chase(const Transform& car, float dt, bool snap) {
  glm::vec3 heading = car.forward();
  heading.y = 0.0f;
  // A car pointing straight up or down leaves no horizontal heading, and normalizing a zero vector
  // would give NaN.
  if (glm::dot(heading, heading) < 1e-6f) heading = kForward;
  heading = glm::normalize(heading);
  glm::vec3 wanted = car.position() - heading * tpsDistance + kUp * tpsHeight;
  glm::vec3 from = snap ? wanted : lerp(transform().position(), wanted, dt * tpsDamping);
  lookFrom(from, car.position() + kUp * 1.0f);
}

void VehicleCamera::place(float dt, bool snap) {
  const Transform* car = target_.get();
  if (!car) return;
  glm::vec3 at = car->position();
  switch (cameraMode) {
    case CameraMode::TPS:
      chase(*car, dt, snap);
      break;
    case CameraMode::FPS:
      transform().setPositionAndRotation(car->transformPoint(firstPersonOffset), car->rotation());
      break;
    case CameraMode::WHEEL:
      transform().setPositionAndRotation(car->transformPoint(wheelOffset), car->rotation());
      break;
    case CameraMode::FIXED:
      // The new point lies about 20.6 units from an unscaled car, inside the default fixedDistance
      // of 40, so it then holds until the car has driven away again.
      if (glm::length(fixedPoint_ - at) > fixedDistance)
        fixedPoint_ = car->transformPoint({4, 3, 20});
      lookFrom(fixedPoint_, at);
      break;
    case CameraMode::CINEMATIC: {
      // Wrapped to stay small and precise; at 12 degrees per second a full circle takes 30
      // seconds.
      cinematicAngle_ = std::fmod(cinematicAngle_ + cinematicSpeed * dt, 360.0f);
      glm::vec3 offset = angleAxis(cinematicAngle_, kUp) * glm::vec3(0, 3, -cinematicDistance);
      lookFrom(at + offset, at);
      break;
    }
    case CameraMode::TOP:
      transform().setPositionAndRotation(at + kUp * topHeight,
                                         fromEuler({90.0f, car->eulerAngles().y, 0.0f}));
      break;
    case CameraMode::ORBIT: {
      CameraOrbit* orbit = orbit_.get();
      if (orbit) orbit->orbit(Input::getAxis("Mouse X"), Input::getAxis("Mouse Y"));
      // The orbit's yaw is added to the car's, so the view turns with the car; without a
      // CameraOrbit it sits behind at a fixed pitch.
      float yaw = car->eulerAngles().y + (orbit ? orbit->yaw : 0.0f);
      float pitch = orbit ? orbit->pitch : 15.0f;
      glm::vec3 offset = fromEuler({pitch, yaw, 0.0f}) * glm::vec3(0, 0, -orbitDistance);
      lookFrom(at + offset, at);
      break;
    }
  }
}

}  // namespace engine::vehicle
