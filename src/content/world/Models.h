#pragma once
#include <string>

#include <glm/glm.hpp>

#include "content/builders/Pose.h"
#include "platform/core/game_object.h"
#include "platform/media/mesh_renderer.h"

namespace game::content {

// The look of a world object: a simple shape ("cube", "sphere", "cylinder", "capsule")
// of a size and colour, posed in its object's space.
struct ModelDef {
  std::string mesh = "cube";
  glm::vec3 size{1.0f};
  glm::vec4 colour{1.0f};
  Pose pose{};
};

// Refuses an empty mesh, a size not above 0 and non-finite values.
void check(const ModelDef& def);

// A child of parent that only draws; it has no collider, so it never changes how the
// object meets the world.
engine::MeshRenderer& addModel(engine::GameObject& parent, std::string name, const ModelDef& def);

}  // namespace game::content
