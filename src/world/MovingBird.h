#pragma once
#include <glm/vec3.hpp>

#include "platform/core/engine.h"

namespace game {

// A bird drifting sideways across the sky and bobbing up and down about the height it
// started at.
class MovingBird : public engine::Behaviour {
 public:
  float horizontalSpeed = 0.0f;  // units per physics step
  float verticalSpeed = 0.0f;    // radians per second of real time
  float amplitude = 0.0f;
  glm::vec3 tempPosition{0.0f};

  void start() override;
  void fixedUpdate() override;

 private:
  float startHeight_ = 0.0f;
};

}  // namespace game
