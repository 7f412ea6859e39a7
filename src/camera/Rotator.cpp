#include "camera/Rotator.h"

#include <cmath>

namespace game {

void Rotator::update() {
  if (_Period == 0.0f) {
    // sin(t / 0) would put a NaN into the transform.
    engine::throwUsage("Rotator", "update", &gameObject(), "_Period is 0");
  }
  _Time += engine::Time::deltaTime();
  transform().setLocalRotation(engine::fromEuler({0.0f, 0.0f, std::sin(_Time / _Period) * _Angle}));
}

}  // namespace game
