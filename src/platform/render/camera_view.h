#pragma once
#include <glm/glm.hpp>

namespace engine {

class Camera;

// What a camera sees, as the GPU wants it: the engine's left-handed, Z-forward space
// turned into OpenGL's right-handed clip space.
struct CameraView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};

  static CameraView of(const Camera& camera, float aspect);
};

}  // namespace engine
