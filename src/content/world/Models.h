#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "content/builders/Pose.h"
#include "platform/core/game_object.h"
#include "platform/media/mesh_renderer.h"
#include "platform/packages/vehicle/car_builder.h"

namespace game::content {

// The look of a world object: a simple shape ("cube", "sphere", "cylinder", "capsule",
// "cone", or a named model such as "coin", which the renderer turns about the vertical)
// of a size and colour, posed in its object's space. A texture id gives the surface its
// pattern ("glow" makes it shine like a lamp).
struct ModelDef {
  std::string mesh = "cube";
  glm::vec3 size{1.0f};
  glm::vec4 colour{1.0f};
  Pose pose{};
  std::string texture{};
};

// Refuses an empty mesh, a size not above 0 and non-finite values.
void check(const ModelDef& def);

// A child of parent that only draws; it has no collider, so it never changes how the
// object meets the world.
engine::MeshRenderer& addModel(engine::GameObject& parent, std::string name, const ModelDef& def);

// A vehicle over the space of its CarBuild (origin near the ground, +Z forward): body,
// cabin with its windows, bumpers, headlamps and the load bed's sides. The renderer draws
// the wheels of every WheelCollider at its pose (steer and spin); a vehicle without wheel
// colliders (a parked one) asks for `fixedWheels`.
struct VehicleModelDef {
  glm::vec4 colour{0.75f, 0.22f, 0.15f, 1.0f};
  engine::vehicle::CarBuild shape{};
  bool fixedWheels = false;
};
void check(const VehicleModelDef& def);
// Every part's renderer, for whatever hides the body (the hood view).
std::vector<engine::MeshRenderer*> addVehicleModel(engine::GameObject& vehicle, std::string name,
                                                   const VehicleModelDef& def);

// A dog standing on its object's origin, facing +Z, filling `size` (width, height,
// length): body, head with snout, nose and ears, four legs, a raised tail.
struct DogModelDef {
  glm::vec3 size{0.4f, 0.7f, 0.9f};
  glm::vec4 coat{0.8f, 0.6f, 0.4f, 1.0f};
};
void check(const DogModelDef& def);
engine::GameObject& addDogModel(engine::GameObject& dog, std::string name, const DogModelDef& def);
// The coat of the dog kind named `kind` (one of kDogKindNames); any other wears the first.
glm::vec4 dogCoat(std::string_view kind);

// A checkpoint's glowing arch over a gate `width` wide: two posts and a beam `height` up,
// standing on its object's origin across the X axis.
struct ArchDef {
  float width = 12.0f;
  float height = 5.0f;
  glm::vec4 colour{0.25f, 0.95f, 1.0f, 1.0f};
};
void check(const ArchDef& def);
engine::GameObject& addArchModel(engine::GameObject& parent, std::string name, const ArchDef& def);

}  // namespace game::content
