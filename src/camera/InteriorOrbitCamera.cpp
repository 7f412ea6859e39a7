/*
 * Builds up turning velocity from mouse movement, adds it to clamped angles and leaves placement
 * and damping to the base.
 */
#include "camera/InteriorOrbitCamera.h"

#include "platform/device/input.h"

namespace game {

void InteriorOrbitCamera::start() { startAt(0.0f, transform().eulerAngles().x - 3.0f); }

void InteriorOrbitCamera::lateUpdate() {
  if (!target) return;
  float dt = engine::Time::deltaTime();
  velocityX += dt * (xSpeed * engine::Input::getAxis("Mouse X") * speed * 0.025f);
  velocityY += dt * (ySpeed * engine::Input::getAxis("Mouse Y") * 0.045f);
  rotationYAxis += velocityX;
  rotationXAxis -= velocityY;
  rotationXAxis = ClampAngle(rotationXAxis, yMinLimit, yMaxLimit);
  rotationYAxis = ClampAngle(rotationYAxis, xMinLimit, xMaxLimit);
  // Yaw is stored relative to the target, so the limits turn with it: heading 90 and yaw 80 give
  // 170.
  float heading = target->eulerAngles().y;
  follow(engine::fromEuler({rotationXAxis, rotationYAxis + heading, 0.0f}));
}

}  // namespace game
