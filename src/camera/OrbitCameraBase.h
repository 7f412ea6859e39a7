#pragma once
#include "platform/core/engine.h"

namespace game {

// What the orbit cameras share: the fields, the automatic turning by the "r" and left
// Shift keys, and the zoom, obstacle check, placement and damping around the target.
class OrbitCameraBase : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  bool autoRotateOn = false;
  bool autoRotateReverse = false;
  float autoRotateSpeed = 1.0f;
  float originalAutoRotateSpeed = 0.0f;  // set at start
  float autoRotateSpeedFast = 5.0f;
  float autoRotateValue = 1.0f;  // +1 or -1
  float distance = 1.5f;
  float distanceMin = 1.0f;
  float distanceMax = 3.0f;
  float speed = 1.0f;
  float xSpeed = 1.0f;
  float ySpeed = 1.0f;
  float yMinLimit = -20.0f;
  float yMaxLimit = 80.0f;
  float smoothTime = 2.0f;
  float autoTimer = 5.0f;
  float rotationYAxis = 0.0f;  // set at start
  float rotationXAxis = 0.0f;  // set at start
  float velocityX = 0.0f;      // degrees per frame
  float velocityY = 0.0f;
  bool faster = false;
  bool rkeyActive = false;  // set at start
  bool collision = false;

  // Wraps an angle below -360 or above 360 once, then clamps it to [min, max].
  static float ClampAngle(float angle, float min, float max);

  void update() override;

 protected:
  void startAt(float yaw, float pitch);
  // Zoom, obstacle check, placement at the orientation and damping of the turning.
  void follow(glm::quat orientation);

 private:
  void autoRotate();
};

}  // namespace game
