#pragma once
#include "platform/core/engine.h"
#include "platform/media/camera.h"

namespace game {

// The rain or snow curtain: it hangs above the camera, a little behind it, and turns with
// the camera's heading.
class SnowController : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> Camera;
  engine::Ref<engine::GameObject> RainFallParticleSystem;
  float RainHeight = 25.0f;
  float RainForwardOffset = -7.0f;  // along the curtain's own forward axis

  void update() override;
};

}  // namespace game
