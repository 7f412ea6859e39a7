/*
 * Narrows the camera's view in fixed updates, starting again from the widest angle on each
 * enabling.
 */
#include "camera/FieldOfViewWithTime.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kNarrowest = 20.0f;
constexpr float kDegreesPerSecond = 20.0f;
}  // namespace

void FieldOfViewWithTime::onEnable() {
  currentFieldOfView = StartFielOfView;
  camera->setFieldOfView(currentFieldOfView);
}

void FieldOfViewWithTime::fixedUpdate() {
  // From the default 60 degrees the floor is reached after two seconds.
  currentFieldOfView =
      std::max(currentFieldOfView - engine::Time::deltaTime() * kDegreesPerSecond, kNarrowest);
  camera->setFieldOfView(currentFieldOfView);
}

}  // namespace game
