#include "content/world/FixedCamera.h"

#include "camera/MyCameraScript.h"
#include "content/builders/Markers.h"
#include "platform/media/camera.h"

namespace game::content {

engine::GameObject& addFixedCamera(engine::GameObject& parent, std::string name, const Pose& pose) {
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& camera = addMarker(parent, std::move(name), pose);
  camera.addComponent<engine::Camera>().setDepth(kFixedCameraDepth);
  // Wakes with its first showing, and holds the pose it has then.
  camera.addComponent<MyCameraScript>();
  camera.setActive(false);
  return camera;
}

}  // namespace game::content
