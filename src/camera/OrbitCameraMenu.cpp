/*
 * Turns the first finger's drag into turning velocity, which carries on and fades after release.
 * Pitch is clamped while yaw runs freely.
 */
#include "camera/OrbitCameraMenu.h"

#include "platform/device/input.h"

namespace game {

void OrbitCameraMenu::start() {
  glm::vec3 angles = transform().eulerAngles();
  startAt(angles.y, angles.x);
}

void OrbitCameraMenu::lateUpdate() {
  if (!target) {
    engine::Debug::logWarning("Orbit Camera - No Target Set");
    return;
  }
  if (engine::Input::touchCount() > 0) {
    // Pixels of this frame's drag, not scaled by the frame time.
    glm::vec2 drag = engine::Input::touch(0).deltaPosition;
    // With both speeds at 1, a 50 pixel drag adds 1 degree per frame.
    velocityX += speed * (xSpeed * drag.x) * 0.02f;
    velocityY += ySpeed * drag.y * 0.02f;
  }
  rotationYAxis += velocityX;
  rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
  follow(engine::fromEuler({rotationXAxis, rotationYAxis, 0.0f}));
}

}  // namespace game
