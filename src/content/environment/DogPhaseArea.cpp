/*
 * Builds the DogWalk root, with one hidden parked copy for each catalogue vehicle and, if the
 * chosen mission has a dog start, the dog and its camera rig. The references it returns let the
 * levels manager be linked to these objects later.
 */
#include "content/environment/DogPhaseArea.h"

#include <string>

#include "content/builders/Markers.h"
#include "content/world/DogOnFoot.h"
#include "content/world/Models.h"
#include "platform/packages/vehicle/car_builder.h"
#include "platform/physics/box_collider.h"

namespace game::content {
namespace {

constexpr glm::vec4 kParkedColour{0.35f, 0.45f, 0.3f, 1.0f};

// The parked vehicle `index` the dog walks into (the scene controller's dummy cars):
// its body, and the way in for the dog.
engine::GameObject& buildParked(engine::GameObject& parent, int index) {
  // One default CarBuild measures both the collider and the drawn model, so the two match.
  const engine::vehicle::CarBuild shape;
  engine::GameObject& parked = addChild(parent, "Parked" + std::to_string(index));
  parked.setActive(false);
  parked.addComponent<engine::BoxCollider>(shape.bodySize, shape.bodyCenter);
  addVehicleModel(parked, "Model", {.colour = kParkedColour, .shape = shape, .fixedWheels = true});
  addCarEntry(parked);
  return parked;
}

}  // namespace

DogPhase buildDogPhase(engine::Scene& scene, const Catalogue& catalogue, const Mission* chosen) {
  engine::GameObject& walk = addRoot(scene, "DogWalk");
  DogPhase refs;
  for (std::size_t i = 0; i < catalogue.vehicles.size(); ++i) {
    refs.parked.emplace_back(&buildParked(walk, static_cast<int>(i)));
  }
  if (chosen && chosen->dogStart) {
    // Sized first so the mission's dog number can be the index, which must be below kDogs; the
    // other entries stay empty.
    refs.dogs.resize(Missions::kDogs);
    DogOnFootRefs dog = addDogOnFoot(walk, "Dog", *chosen->dogStart);
    refs.dogs[static_cast<std::size_t>(chosen->dog)] = dog.dog;
    refs.rig = dog.rig;
  }
  return refs;
}

}  // namespace game::content
