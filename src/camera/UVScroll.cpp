/*
 * Sets the material's texture offset each frame directly from game time.
 */
#include "camera/UVScroll.h"

#include "platform/media/mesh_renderer.h"

namespace game {

void UVScroll::update() {
  auto* renderer = gameObject().getComponent<engine::MeshRenderer>();
  if (!renderer) {
    engine::throwUsage("UVScroll", "update", &gameObject(), "no MeshRenderer on this object");
  }
  float time = engine::Time::time();
  // Nothing accumulates: at speed 0.5 the offset after 3 s is 1.5.
  renderer->material().mainTextureOffset = {time * scrollSpeed_X, time * scrollSpeed_Y};
}

}  // namespace game
