#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Tolvane::CameraShake {

// The running shakes of one frame folded together; the manager reuses one.
struct ShakeResult {
  bool DoProcessShake = false;
  glm::vec3 ShakeLocalPos{0.0f};
  glm::quat ShakeLocalRot{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Tolvane::CameraShake
