/*
 * Builds a vehicle's outside and its first-person view, then links the two. The shell's renderers
 * and the HoodView object both go to one HoodCameraManager on the vehicle's root, so the manager
 * is added last, when both exist. The brake lamps are gathered separately by a LightsController on
 * their own group.
 */
#include "content/environment/VehicleCabin.h"

#include "camera/HoodCameraManager.h"
#include "camera/InteriorOrbitCamera.h"
#include "camera/LightsController.h"
#include "content/builders/Markers.h"
#include "content/environment/Paint.h"
#include "content/world/Models.h"
#include "platform/media/camera.h"
#include "platform/media/light.h"
#include "platform/media/mesh_renderer.h"

namespace game::content {
namespace {

constexpr glm::vec4 kBrakeRed{1.0f, 0.1f, 0.05f, 1.0f};
// The driver's eyes, in the vehicle's space.
constexpr glm::vec3 kDriverEyes{-0.4f, 1.25f, 0.3f};

void addBrakeLights(engine::GameObject& vehicle) {
  engine::GameObject& group = addChild(vehicle, "BrakeLights");
  auto& lights = group.addComponent<LightsController>();
  // The sign gives both the name and the place: -1 makes Left at x -0.7, 1 makes Right at x 0.7,
  // both at the rear (z -2.1).
  for (float side : {-1.0f, 1.0f}) {
    const char* name = side < 0.0f ? "Left" : "Right";
    engine::GameObject& lamp = addMarker(group, name, {.position = {0.7f * side, 0.9f, -2.1f}});
    lamp.addComponent<engine::Light>(2.0f).setColour(kBrakeRed);
    lamp.addComponent<engine::MeshRenderer>("lamp", paint("BrakeLight", kBrakeRed));
    lights.Lights.emplace_back(&lamp);
  }
}

// The look-around camera turns about the driver's eyes, close in.
void addInteriorCamera(engine::GameObject& hoodView) {
  engine::GameObject& seat = addMarker(hoodView, "Seat", {.position = kDriverEyes});
  engine::GameObject& eyes = addChild(seat, "InteriorCamera");
  eyes.addComponent<engine::Camera>().setDepth(2.0f);  // over the vehicle camera
  auto& look = eyes.addComponent<InteriorOrbitCamera>();
  // The camera orbits the seat, not the vehicle's root, so moving kDriverEyes moves the whole
  // view. The starting distance has to stay between the two limits below.
  look.target = &seat.transform();
  look.distance = 0.2f;
  look.distanceMin = 0.1f;
  look.distanceMax = 0.4f;
}

}  // namespace

void addCabin(engine::GameObject& vehicle) {
  const std::vector<engine::MeshRenderer*> body = addVehicleModel(vehicle, "Shell", {});
  addBrakeLights(vehicle);

  // The hood and the interior camera hang under this one object, so switching it switches both.
  engine::GameObject& hoodView = addChild(vehicle, "HoodView");
  hoodView.addComponent<engine::MeshRenderer>("hood", paint("VehicleBody"));
  addInteriorCamera(hoodView);

  auto& hood = vehicle.addComponent<HoodCameraManager>();
  for (engine::MeshRenderer* part : body) hood.VehicleMain.emplace_back(part);
  hood.hoodCameraEntities.emplace_back(&hoodView);
}

}  // namespace game::content
