#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/mesh_library.h"

namespace engine {

class Camera;
class Light;
class ParticleSystem;
struct Material;
namespace vehicle {
class SkidMarks;
}

// Where the camera looks from and how far anything is drawn this frame.
struct ViewVolume {
  glm::vec3 eye{0.0f};
  glm::mat4 viewProjection{1.0f};
  float drawDistance = 1000.0f;
};

// One mesh to draw, placed in the world.
struct SceneItem {
  MeshLibrary::Entry* mesh = nullptr;
  glm::mat4 model{1.0f};
  const Material* look = nullptr;
  float distance = 0.0f;  // from the eye to the nearest point of its bounds
};

// What a camera draws this frame, gathered in one pass over the loaded scenes:
// - every enabled MeshRenderer on an active object, as its custom triangles or its named
//   mesh ("coin" meshes turn about the vertical, one turn in two seconds of game time);
// - every enabled WheelCollider whose object has no renderer of its own, as a tyre at the
//   collider's pose (its steer and its spin);
// - static triangle colliders without a renderer, as the ground;
// each kept only when the camera's culling mask has its layer, its bounds reach into the
// view and lie within the layer's cull distance (0: the far plane) and the draw distance.
// Particle emitters, tyre-mark managers and the sun (the first enabled Light on an object
// without a parent: lights on children are lamps) come along undrawn.
struct SceneContents {
  std::vector<SceneItem> items;
  std::vector<const ParticleSystem*> emitters;
  std::vector<vehicle::SkidMarks*> skidMarks;
  const Light* sun = nullptr;
};

SceneContents gatherScene(const Camera& camera, const ViewVolume& view, MeshLibrary& meshes,
                          float gameTime);

}  // namespace engine
