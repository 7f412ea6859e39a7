/*
 * Drifts the object by a fixed amount each physics step and sets its height from a sine of real
 * time, so slowed game time slows the drift but not the bobbing.
 */
#include "world/MovingBird.h"

#include <cmath>

namespace game {

void MovingBird::start() {
  tempPosition = transform().position();
  startHeight_ = tempPosition.y;
}

void MovingBird::fixedUpdate() {
  tempPosition.x += horizontalSpeed;
  auto t = static_cast<float>(engine::Time::realtimeSinceStartup());
  tempPosition.y = startHeight_ + std::sin(t * verticalSpeed) * amplitude;
  transform().setPosition(tempPosition);
}

}  // namespace game
