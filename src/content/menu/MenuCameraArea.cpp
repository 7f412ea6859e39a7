#include "content/menu/MenuCameraArea.h"

#include "camera/OrbitCameraMenu.h"
#include "content/builders/Markers.h"

namespace game::content {

engine::Ref<engine::Camera> buildMenuCamera(engine::Scene& scene, engine::Transform& spot) {
  // Slightly above and behind the vehicle, looking down at it.
  engine::GameObject& rig = addRoot(scene, "MenuCamera");
  Pose{.position = spot.position() + glm::vec3(0.0f, 3.0f, -7.0f), .euler = {15.0f, 0.0f, 0.0f}}
      .applyTo(rig.transform());
  rig.setTag("MainCamera");
  auto& camera = rig.addComponent<engine::Camera>();
  auto& orbit = rig.addComponent<OrbitCameraMenu>();
  orbit.target = &spot;
  orbit.distance = 7.0f;
  orbit.distanceMin = 5.0f;
  orbit.distanceMax = 10.0f;
  orbit.yMinLimit = 5.0f;  // never under the garage floor
  orbit.yMaxLimit = 60.0f;
  return &camera;
}

}  // namespace game::content
