#pragma once
#include "platform/core/engine.h"
#include "platform/media/camera.h"

namespace game {

// A slow zoom-in: from StartFielOfView down to 20 degrees at 20 degrees a second.
class FieldOfViewWithTime : public engine::Behaviour {
 public:
  float StartFielOfView = 60.0f;
  engine::Ref<engine::Camera> camera;
  float currentFieldOfView = 60.0f;

  void onEnable() override;
  void fixedUpdate() override;
};

}  // namespace game
