/*
 * Turns look input into yaw, which wraps at a full turn and keeps its sign, and pitch, which stops
 * at its limits.
 */
#include "platform/packages/vehicle/camera_orbit.h"

#include <algorithm>
#include <cmath>

namespace engine::vehicle {

void CameraOrbit::orbit(float horizontal, float vertical) {
  yaw = std::fmod(yaw + horizontal * orbitSpeed, 360.0f);
  pitch = std::clamp(pitch - vertical * verticalOrbitSpeed, minPitch, maxPitch);
}

}  // namespace engine::vehicle
