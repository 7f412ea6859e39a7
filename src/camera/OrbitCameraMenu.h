#pragma once
#include "camera/OrbitCameraBase.h"

namespace game {

// The garage and menu camera: one-finger drags turn it freely around the shown vehicle.
class OrbitCameraMenu : public OrbitCameraBase {
 public:
  void start() override;
  void lateUpdate() override;
};

}  // namespace game
