#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/builders/Pose.h"
#include "platform/core/engine.h"
#include "platform/packages/pathfollow/path.h"
#include "world/DogAnimations.h"
#include "world/Follower.h"

namespace game::content {

// The dog the player walks to the parked vehicle in a dog mission, with the third-person
// view that follows it and the entry camera that watches it climb in.
struct DogOnFootDef {
  float moveSpeed = 2.5f;   // on foot, units per second
  float entrySpeed = 2.0f;  // along the entry path into the vehicle
  float cameraDistance = 4.0f;
  float cameraHeight = 2.0f;
  Pose entryCamera{.position = {0.0f, 2.5f, -4.5f}, .euler = {20.0f, 0.0f, 0.0f}};  // dog's space
};
// Refuses speeds not above 0, a negative camera distance or height and a bad pose.
void check(const DogOnFootDef& def);

struct DogOnFootRefs {
  engine::Ref<engine::GameObject> dog;  // for the scene controller's dogs, inactive until then
  engine::Ref<DogAnimations> onFoot;
  engine::Ref<Follower> follower;       // off until the dog reaches the vehicle
  engine::Ref<engine::GameObject> rig;  // the scene controller's third-person rig
  engine::Ref<engine::GameObject> entryCamera;
};
// The dog and its rig under parent at pose. The dog finds the first third-person rig of
// the scene when it first appears, so a scene has one walkable dog.
DogOnFootRefs addDogOnFoot(engine::GameObject& parent, std::string name, const Pose& pose,
                           const DogOnFootDef& def = {});

// Where the dog gets into a parked display vehicle: the entry volume beside the door and
// the path from there to its seat, in the vehicle's space.
struct CarEntryDef {
  glm::vec3 size{2.0f, 2.0f, 2.0f};
  Pose entry{.position = {-2.5f, 1.0f, 0.0f}};
  std::vector<glm::vec3> path{{-2.5f, 0.0f, 0.0f}, {-0.4f, 0.9f, -0.6f}};
};
// Refuses a size not above 0, a path of fewer than two points and non-finite values.
void check(const CarEntryDef& def);

struct CarEntryRefs {
  engine::Ref<engine::GameObject> entry;  // tagged "carentry"
  engine::Ref<engine::Path> path;
};
// Adds "Entry" and "EntryPath" to displayCar, the parked copy the scene controller shows.
CarEntryRefs addCarEntry(engine::GameObject& displayCar, const CarEntryDef& def = {});

}  // namespace game::content
