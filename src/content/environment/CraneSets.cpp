/*
 * Builds a mission's crane under its level: a marker placed on the ground, the crane itself and
 * the component that hands play over to the vehicle. linksFor gathers what the crane uses from the
 * rest of the scene, withCameras applies the mission's own cameras, and the crane's type decides
 * which of two builders receives both.
 */
#include "content/environment/CraneSets.h"

#include <string>

#include "content/builders/Markers.h"
#include "content/builders/Widgets.h"
#include "content/world/Cranes.h"
#include "content/world/Models.h"
#include "mission/Level.h"
#include "platform/packages/vehicle/car_builder.h"
#include "platform/physics/box_collider.h"
#include "world/CraneHandover.h"

namespace game::content {
namespace {

constexpr glm::vec4 kDisplayColour{0.55f, 0.5f, 0.35f, 1.0f};

// The vehicle the crate is lowered onto: the drivable one's body, standing still.
engine::Prefab displayCar(std::size_t index) {
  // The index goes only into the name; the copies have the same default shape and colour, as the
  // build captures nothing.
  return engine::Prefab("DisplayCar" + std::to_string(index), [](engine::GameObject& car) {
    const engine::vehicle::CarBuild shape;
    car.addComponent<engine::BoxCollider>(shape.bodySize, shape.bodyCenter);
    addVehicleModel(car, "Model", {.colour = kDisplayColour, .shape = shape, .fixedWheels = true});
  });
}

CraneLinks linksFor(const Mission& mission, const SetContext& context) {
  // The level number keeps the skip buttons of several missions apart under the one HUD, where a
  // second button of the same name would be refused.
  engine::Button& skip =
      addButton(*context.hud, "SkipCrane" + std::to_string(mission.level), {1100, 40, 140, 60});
  addText(skip.gameObject(), "Caption", {1100, 40, 140, 60}, "Skip");
  // Starts hidden; the crane receives the button through the links.
  skip.gameObject().setActive(false);
  CraneLinks links{.skipButton = &skip,
                   .vehicleCamera = context.vehicleCamera,
                   .hudButtons = context.hudButtons,
                   .displayCars = {}};
  // One display car for each vehicle in the same order, so an index into one list fits the other.
  for (std::size_t i = 0; i < context.vehicles.size(); ++i)
    links.displayCars.push_back(displayCar(i));
  return links;
}

// Def's default cameras stay unless the mission brings its own.
template <class Def>
Def withCameras(const CraneSet& crane) {
  Def def;
  if (crane.cameras) def.cameras = *crane.cameras;
  return def;
}

}  // namespace

void buildCrane(Level& level, const Mission& mission, const SetContext& context) {
  // Call this only for a mission that has a crane, as it is dereferenced untested.
  const CraneSet& crane = *mission.crane;
  engine::GameObject& marker =
      addMarker(level.gameObject(), "CranePosition", placeOnGround(context.ground, crane.place));
  level.Craneposition = &marker;
  level.Cranecameras = {crane.use[0], crane.use[1], crane.use[2]};
  const CraneLinks links = linksFor(mission, context);
  if (crane.type == CraneSet::Type::Clip) {
    addClipCrane(level.gameObject(), "Crane", {}, withCameras<ClipCraneDef>(crane), links);
  } else {
    addWorkingCrane(level.gameObject(), "Crane", {}, withCameras<WorkingCraneDef>(crane), links);
  }
  addChild(level.gameObject(), "CraneHandover").addComponent<CraneHandover>();
}

}  // namespace game::content
