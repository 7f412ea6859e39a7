#pragma once
#include "platform/core/component.h"

namespace engine::vehicle {

// The orbit of the vehicle camera rig's orbit mode: where around the car it looks from,
// and how fast drags turn it.
class CameraOrbit : public Component {
 public:
  float orbitSpeed = 1.0f;          // degrees of yaw per unit of horizontal look axis
  float verticalOrbitSpeed = 1.0f;  // degrees of pitch per unit of vertical look axis
  float minPitch = -10.0f;
  float maxPitch = 70.0f;
  float yaw = 0.0f;  // degrees, relative to the car's heading
  float pitch = 15.0f;

  void orbit(float horizontal, float vertical);
};

}  // namespace engine::vehicle
