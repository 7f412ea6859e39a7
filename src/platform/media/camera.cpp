/*
 * Finds the main view and decides by layer mask and distance what a camera draws.
 */
#include "platform/media/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace engine {

Camera* Camera::main() {
  for (GameObject* object : findGameObjectsWithTag("MainCamera")) {
    for (Camera* camera : object->getComponents<Camera>()) {
      if (camera->isActiveAndEnabled()) return camera;
    }
  }
  return nullptr;
}

void Camera::setFieldOfView(float degrees) {
  if (!std::isnan(degrees)) fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f);
}

bool Camera::draws(int layer, float distance) const {
  // Shifting by a layer outside 0 to 31 would be undefined.
  if (layer < 0 || layer >= kLayerCount) return false;
  if ((cullingMask_ & (1u << layer)) == 0) return false;
  float limit = layerCullDistances_[static_cast<std::size_t>(layer)];
  // With the far plane at 1000, a layer distance of 200 stays 200, while 0 or 5000 becomes 1000.
  if (limit <= 0.0f || limit > far_) limit = far_;
  return distance >= near_ && distance <= limit;
}

}  // namespace engine
