#pragma once
#include "camera/OrbitCameraBase.h"

namespace game {

// The look-around camera inside the vehicle: dragging turns the view within limits
// about the vehicle's heading.
class InteriorOrbitCamera : public OrbitCameraBase {
 public:
  float xMinLimit = -20.0f;  // leftmost yaw from the vehicle's heading
  float xMaxLimit = 80.0f;   // rightmost

  void start() override;
  void lateUpdate() override;
};

}  // namespace game
