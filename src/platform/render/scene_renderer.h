#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/gpu_mesh.h"
#include "platform/render/mesh_library.h"
#include "platform/render/particle_field.h"
#include "platform/render/render_quality.h"
#include "platform/render/render_target.h"
#include "platform/render/shader_program.h"

namespace engine {

class Camera;
struct CameraView;
struct SceneContents;

// Draws the loaded scenes through the camera on top (Camera::main unless an enabled
// camera of greater depth covers it) at the current quality level (RenderQuality): the
// sky, everything `gatherScene` finds, the tyre marks of every SkidMarks manager and the
// particles of every emitter as camera-facing quads, lit by the sun with the ambient
// light, sky and fog of RenderSettings. A lower quality draws the scene at fewer pixels
// and stretches it over the window. Needs a current OpenGL 3.3 context.
class SceneRenderer {
 public:
  struct FrameStats {
    int drawn = 0;      // meshes
    int particles = 0;  // live particles drawn
    int skidQuads = 0;  // tyre-mark quads drawn
    glm::ivec2 scenePixels{0, 0};
  };

  SceneRenderer();
  ~SceneRenderer();

  // Fills `window` pixels of the frame buffer bound (the window's, or a screenshot's); the
  // sky alone when no camera is on.
  void draw(glm::ivec2 window);
  const FrameStats& lastFrame() const { return stats_; }

 private:
  void drawSky(const CameraView& view);
  void setLightUniforms(const SceneContents& scene, const CameraView& view);
  void drawItems(SceneContents& scene, const CameraView& view);
  void drawItem(const struct SceneItem& item);
  void drawSoft(const SceneContents& scene, const CameraView& view, int particleCap);

  ShaderProgram shapes_;
  ShaderProgram soft_;
  ShaderProgram sky_;
  GLuint skyArray_ = 0;
  MeshLibrary meshes_;
  ParticleField particles_;
  GpuMesh softMesh_;
  ShapeMesh softTriangles_;
  std::unique_ptr<RenderTarget> target_;
  float lastTime_ = -1.0f;
  FrameStats stats_;
};

}  // namespace engine
