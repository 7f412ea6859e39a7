/*
 * Turns cut-scene cameras and HUD images on or off in bulk; the camera helper only switches
 * objects on, never off.
 */
#include "world/CraneCutScene.h"

#include "mission/SceneObjects.h"
#include "platform/ui/image.h"

namespace game {

void activeCraneCameras(const engine::Component& crane,
                        const std::vector<engine::Ref<engine::GameObject>>& cameras,
                        const cameralist& flags) {
  const bool wanted[] = {flags.Cranecamera1, flags.Cranecamera2, flags.Cranecamera3};
  for (int i = 0; i < 3; ++i) {
    // The list is indexed only for a flag that is set: flags 1 and 3 touch entries 0 and 2, never
    // entry 1.
    if (wanted[i]) entryAt(cameras, i, crane, "ActiveCam", "Camera")->setActive(true);
  }
}

void setImagesEnabled(const std::vector<engine::Ref<engine::GameObject>>& objects, bool enabled) {
  for (const auto& object : objects) {
    if (!object) continue;
    if (auto* image = object->getComponent<engine::Image>()) image->setEnabled(enabled);
  }
}

}  // namespace game
