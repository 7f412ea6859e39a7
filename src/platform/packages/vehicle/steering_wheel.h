#pragma once
#include <algorithm>

#include "platform/core/component.h"

namespace engine::vehicle {

// The on-screen steering wheel: turned to a steer value while held, centred when let go
// or hidden.
class SteeringWheel : public Component {
 public:
  void turn(float steer) { steer_ = std::clamp(steer, -1.0f, 1.0f); }  // -1 left ... +1 right
  void release() { steer_ = 0.0f; }
  float steer() const { return isActiveAndEnabled() ? steer_ : 0.0f; }

  void onDisable() override { steer_ = 0.0f; }

 private:
  float steer_ = 0.0f;
};

}  // namespace engine::vehicle
