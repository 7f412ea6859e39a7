#pragma once
#include "platform/core/engine.h"

namespace game {

// A fixed camera: back to its start pose every frame, plus the current camera shake.
class MyCameraScript : public engine::Behaviour {
 public:
  glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};  // world pose when created
  glm::vec3 pos{0.0f};

  void awake() override;
  void update() override;
};

}  // namespace game
