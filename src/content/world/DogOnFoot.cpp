/*
 * Builds the two halves of a dog's walk to a parked vehicle: the walkable dog with its cameras,
 * and the entry volume and path on the vehicle. Both adders check their def before they build. The
 * dog carries two ways of moving, the player's control and a Follower that starts disabled, and
 * the whole dog is left inactive at the end. Nothing here joins a dog to a vehicle; the returned
 * refs let the caller do that.
 */
#include "content/world/DogOnFoot.h"

#include <string>

#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"
#include "content/builders/Triggers.h"
#include "content/world/Models.h"
#include "platform/media/animator.h"
#include "platform/media/camera.h"
#include "platform/packages/character/third_person_camera.h"
#include "platform/packages/character/third_person_character.h"
#include "platform/packages/character/third_person_user_control.h"

namespace game::content {
namespace {

constexpr glm::vec4 kDogTan{0.8f, 0.6f, 0.4f, 1.0f};

// The control, the character and the animator sit on the dog itself, while the visible shape is a
// child called "Model", so the shape's scaling stays off the object that moves.
engine::GameObject& addDog(engine::GameObject& set, const DogOnFootDef& def) {
  engine::GameObject& dog = addChild(set, "Dog");
  auto& character = dog.addComponent<engine::ThirdPersonCharacter>();
  character.moveSpeed = def.moveSpeed;
  // The character's own stride; "walk" is the climb into the vehicle.
  character.walkParameter = "Forward";
  dog.addComponent<engine::ThirdPersonUserControl>();
  dog.addComponent<engine::Animator>();
  addDogModel(dog, "Model", {.size = {0.4f, 0.7f, 0.9f}, .coat = kDogTan});
  return dog;
}

// A child of the dog, so its pose is relative to the dog and it travels with it.
engine::GameObject& addEntryCamera(engine::GameObject& dog, const DogOnFootDef& def) {
  engine::GameObject& camera = addMarker(dog, "EntryCamera", def.entryCamera);
  camera.addComponent<engine::Camera>();
  camera.setActive(false);
  return camera;
}

// Beside the dog under the set, not beneath it: the rig reaches the dog through follow.target, and
// switching the dog object off does not switch off the rig's own object.
engine::GameObject& addRig(engine::GameObject& set, engine::GameObject& dog,
                           const DogOnFootDef& def) {
  engine::GameObject& rig = addChild(set, "ThirdPersonCamera");
  rig.addComponent<engine::Camera>();
  auto& follow = rig.addComponent<engine::ThirdPersonCamera>();
  follow.target = &dog.transform();
  follow.distance = def.cameraDistance;
  follow.height = def.cameraHeight;
  return rig;
}

}  // namespace

void check(const DogOnFootDef& def) {
  DefCheck check("DogOnFootDef");
  // Finite is asked for separately because infinity is above 0 and would pass the next check
  // alone; the ranges below have finite ends of their own.
  check.finite("moveSpeed", def.moveSpeed);
  check.above("moveSpeed", def.moveSpeed, 0.0f);
  check.finite("entrySpeed", def.entrySpeed);
  check.above("entrySpeed", def.entrySpeed, 0.0f);
  check.range("cameraDistance", def.cameraDistance, 0.0f, 1000.0f);
  check.range("cameraHeight", def.cameraHeight, 0.0f, 1000.0f);
  check.pose("entryCamera", def.entryCamera);
}

DogOnFootRefs addDogOnFoot(engine::GameObject& parent, std::string name, const Pose& pose,
                           const DogOnFootDef& def) {
  check(def);
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& set = addMarker(parent, std::move(name), pose);
  engine::GameObject& dog = addDog(set, def);
  engine::GameObject& entryCamera = addEntryCamera(dog, def);
  auto& onFoot = dog.addComponent<DogAnimations>();
  onFoot.cam2 = &entryCamera;
  auto& follower = dog.addComponent<Follower>();
  follower.speed = def.entrySpeed;
  // Off from the start, so that it does not compete with the player's control for the dog's
  // position.
  follower.setEnabled(false);
  engine::GameObject& rig = addRig(set, dog, def);
  dog.setActive(false);
  // The order must match the fields of DogOnFootRefs. The last two are both game objects, so
  // swapping them would still compile.
  return {&dog, &onFoot, &follower, &rig, &entryCamera};
}

void check(const CarEntryDef& def) {
  DefCheck check("CarEntryDef");
  check.positive("size", def.size);
  check.pose("entry", def.entry);
  // One point gives a place but no stretch to move along. The loop below then names a bad point by
  // its index, such as path[1].
  if (def.path.size() < 2) check.fail("path", "has fewer than two points");
  for (std::size_t i = 0; i < def.path.size(); ++i) {
    check.finite("path[" + std::to_string(i) + "]", def.path[i]);
  }
}

CarEntryRefs addCarEntry(engine::GameObject& displayCar, const CarEntryDef& def) {
  check(def);
  engine::Engine::BuildScope scope(engine::Engine::require());
  // By default the volume is 2 high and centred at height 1, so it spans 0 to 2 and the path's
  // first point lies on its floor.
  engine::GameObject& entry =
      addTrigger(displayCar, "Entry", {.tag = "carentry", .size = def.size, .pose = def.entry})
          .gameObject();
  // A child of the vehicle and not of the entry volume, so moving def.entry does not shift the
  // path's points; the two have to be changed together.
  engine::GameObject& path = addChild(displayCar, "EntryPath");
  auto& way = path.addComponent<engine::Path>(def.path, engine::PathShape::Linear);
  return {&entry, &way};
}

}  // namespace game::content
