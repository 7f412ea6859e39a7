/*
 * Sets cull distances for layers 14, 16 and 21 once at start, and reports an error if its object
 * has no camera.
 */
#include "camera/LayerCullingScript.h"

#include "platform/media/camera.h"

namespace game {

void LayerCullingScript::start() {
  auto* camera = gameObject().getComponent<engine::Camera>();
  if (!camera) {
    engine::throwUsage("LayerCullingScript", "start", &gameObject(), "no Camera on this object");
  }
  engine::Camera::LayerDistances distances{};  // 0: out to the far plane
  distances[14] = 120.0f;
  distances[16] = 80.0f;
  distances[21] = 60.0f;
  camera->setLayerCullDistances(distances);
}

}  // namespace game
