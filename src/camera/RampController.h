#pragma once
#include "camera/SmoothLookAt.h"
#include "platform/core/engine.h"

namespace game {

// The ramp camera: a ramp trigger hands it the player's vehicle, and for 4 s it follows
// the vehicle from beside the ramp.
class RampController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> camera;
  engine::Ref<SmoothLookAt> smooth;
  bool isCameraSwitched = false;

  void start() override;

  // A second entry while the camera is on switches it off at once.
  void SwitchCamera(engine::GameObject& other);
  void ResetCamera();
};

}  // namespace game
