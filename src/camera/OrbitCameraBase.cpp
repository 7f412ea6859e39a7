/*
 * Holds the shared half of the orbit cameras. A derived class calls startAt once, adds velocity to
 * its angles each frame, then calls follow, which needs a target, to place the camera and damp the
 * velocity. Automatic turning feeds the same velocity from update.
 */
#include "camera/OrbitCameraBase.h"

#include <algorithm>

#include "platform/device/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace game {

// Wraps one turn at most: 370 becomes 10, while 800 becomes 440 and is then clamped to max.
float OrbitCameraBase::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return std::clamp(angle, min, max);
}

void OrbitCameraBase::update() { autoRotate(); }

void OrbitCameraBase::autoRotate() {
  using engine::Input;
  using engine::Key;
  if (autoRotateOn) velocityX += autoRotateSpeed * autoRotateValue * engine::Time::deltaTime();
  if (Input::getKeyUp(Key::R)) {
    bool on = !autoRotateOn;
    autoRotateOn = on;
    // Remembers the R choice separately, so releasing Shift stops the turning only if R had not
    // switched it on.
    rkeyActive = on;
  }
  if (Input::getKeyDown(Key::LeftShift) && !faster) {
    faster = true;
    autoRotateOn = true;
    autoRotateSpeed = autoRotateSpeedFast;
  }
  if (Input::getKeyUp(Key::LeftShift) && faster) {
    faster = false;
    autoRotateSpeed = originalAutoRotateSpeed;
    if (!rkeyActive) autoRotateOn = false;
  }
  autoRotateValue = autoRotateReverse ? -1.0f : 1.0f;
}

void OrbitCameraBase::startAt(float yaw, float pitch) {
  rkeyActive = autoRotateOn;
  autoRotateValue = 1.0f;
  rotationYAxis = yaw;
  rotationXAxis = pitch;
  // Saved so that releasing Shift can undo the fast speed.
  originalAutoRotateSpeed = autoRotateSpeed;
  if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->setFreezeRotation(true);
}

void OrbitCameraBase::follow(glm::quat orientation) {
  float dt = engine::Time::deltaTime();
  glm::vec3 centre = target->position();
  distance = std::clamp(distance - engine::Input::getAxis("Mouse ScrollWheel") * 5.0f, distanceMin,
                        distanceMax);
  if (collision) {
    // The shortened distance stays until the next zoom. A collider on the camera itself
    // is no obstacle.
    auto hit = engine::Physics::linecast(centre, transform().position());
    if (hit && &hit->collider->gameObject() != &gameObject()) distance -= hit->distance;
  }
  // Places the camera behind the target along its own view axis, so it looks at the centre.
  transform().setPositionAndRotation(orientation * glm::vec3(0.0f, 0.0f, -distance) + centre,
                                     orientation);
  // At a frame time of 0.02 and smoothTime 2, each frame takes off 4 percent: 1 becomes 0.96.
  velocityX = engine::lerp(velocityX, 0.0f, dt * smoothTime);
  velocityY = engine::lerp(velocityY, 0.0f, dt * smoothTime);
}

}  // namespace game
