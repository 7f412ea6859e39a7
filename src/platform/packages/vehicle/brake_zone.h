#pragma once
#include "platform/core/component.h"

namespace engine::vehicle {

// Marks a trigger volume where computer-driven cars slow to targetSpeed (km/h).
class BrakeZone : public Component {
 public:
  explicit BrakeZone(float targetSpeed = 30.0f) : targetSpeed(targetSpeed) {}
  float targetSpeed;
};

}  // namespace engine::vehicle
