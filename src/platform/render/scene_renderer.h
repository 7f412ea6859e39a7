#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/shader_program.h"

namespace engine {

class MeshCollider;

// Draws the loaded scenes through the camera on top (Camera::main unless an enabled
// camera of greater depth covers it): every enabled MeshRenderer as its simple
// shape, static triangle colliders that have no renderer as the ground, lit by the first
// enabled Light (or a midday sun) with the ambient light, sky and fog of RenderSettings.
// Needs a current OpenGL 3.3 context.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();

  // Fills the viewport of `pixels`; the sky alone when no camera is on.
  void draw(glm::ivec2 pixels);
  int drawnLastFrame() const { return drawn_; }

 private:
  struct Ground {
    Ref<MeshCollider> collider;
    std::unique_ptr<GpuMesh> mesh;
  };
  const GpuMesh* shape(const std::string& name);
  const GpuMesh& ground(MeshCollider& collider);
  void setFrameUniforms(const struct CameraView& view);
  void drawRenderers(const class Camera& camera);
  void drawGrounds(const class Camera& camera);

  ShaderProgram program_;
  std::map<std::string, std::unique_ptr<GpuMesh>, std::less<>> shapes_;
  std::vector<std::string> unknownShapes_;
  std::vector<Ground> grounds_;
  int drawn_ = 0;
};

}  // namespace engine
