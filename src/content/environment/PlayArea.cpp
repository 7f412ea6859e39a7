/*
 * Creates three scene roots, for the vehicle camera, the checkpoint controller and the vehicle
 * spawner, and returns references to their components. They are not linked to one another here;
 * the returned Play gives the caller what it needs for that.
 */
#include "content/environment/PlayArea.h"

#include "content/builders/Markers.h"
#include "mission/CheckPointController.h"
#include "mission/VehicleSpawner.h"
#include "platform/media/audio_source.h"
#include "platform/media/camera.h"
#include "platform/packages/vehicle/camera_orbit.h"
#include "platform/packages/vehicle/vehicle_camera.h"

namespace game::content {

Play buildPlay(engine::Scene& scene, std::vector<engine::Prefab> vehicles) {
  engine::GameObject& rig = addRoot(scene, "VehicleCamera");
  rig.setTag("MainCamera");
  rig.addComponent<engine::Camera>().setDepth(1.0f);  // over the on-foot camera
  rig.addComponent<engine::vehicle::CameraOrbit>();
  auto& camera = rig.addComponent<engine::vehicle::VehicleCamera>();
  // Switched off once its components are on; the returned camera reference points into this
  // inactive rig.
  rig.setActive(false);

  engine::GameObject& route = addRoot(scene, "CheckPoints");
  auto& checkpoints = route.addComponent<CheckPointController>();
  checkpoints.pickAudioSource =
      &route.addComponent<engine::AudioSource>(engine::AudioClip{"checkpoint", 0.6f}, false);

  engine::GameObject& spawnerObject = addRoot(scene, "Spawner");
  auto& spawner = spawnerObject.addComponent<VehicleSpawner>();
  // The list is moved into the spawner, so vehicles must not be read after this line.
  spawner.selectableVehicles = std::move(vehicles);
  return Play{.camera = &camera, .checkpoints = &checkpoints, .spawner = &spawner};
}

}  // namespace game::content
