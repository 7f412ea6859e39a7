#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/engine.h"
#include "platform/media/camera.h"
#include "platform/media/light.h"
#include "platform/media/material.h"
#include "platform/media/render_settings.h"
#include "platform/packages/vehicle/skid_marks.h"
#include "platform/render/camera_view.h"
#include "platform/render/scene_items.h"
#include "platform/render/scene_shaders.h"

namespace engine {
namespace {

// Lights a scene that has no sun: high, a little behind and to the side.
const glm::vec3 kDefaultSun = glm::normalize(glm::vec3(0.4f, -1.0f, 0.3f));
constexpr glm::vec4 kDefaultSky{0.53f, 0.72f, 0.90f, 1.0f};
constexpr glm::vec3 kTyreMark{0.09f, 0.08f, 0.07f};
// Tyre marks never darker than this share of black, so fresh ones still show the ground.
constexpr float kTyreMarkOpacity = 0.7f;
// The longest frame the particles are stepped by, so a stall does not empty the air.
constexpr float kLongestParticleStep = 0.1f;

// The sky pictures drawn as their colour until there are pictures: clear, rainy, and the
// plain day sky for any other.
glm::vec4 skyPicture(const std::string& texture) {
  if (texture == "sky-rain") return {0.56f, 0.59f, 0.63f, 1.0f};
  return kDefaultSky;
}

glm::vec3 skyColour() {
  const Material& sky = RenderSettings::skybox();
  if (!sky.mainTexture.empty()) return glm::vec3(sky.colour * skyPicture(sky.mainTexture));
  // A skybox nobody set is the engine's blank material, not a white sky.
  return glm::vec3(sky.name.empty() ? kDefaultSky : sky.colour);
}

// Every enabled camera fills the whole window and the deepest draws last, so the one on
// top is the picture; the main camera wins a tie.
const Camera* viewingCamera() {
  const Camera* top = Camera::main();
  for (const Camera* camera : findObjectsOfType<Camera>()) {
    if (camera->isActiveAndEnabled() && (!top || camera->depth() > top->depth())) top = camera;
  }
  return top;
}

void uniform(const ShaderProgram& program, const char* name, glm::vec3 value) {
  glUniform3fv(program.uniform(name), 1, glm::value_ptr(value));
}
void uniform(const ShaderProgram& program, const char* name, const glm::mat4& value) {
  glUniformMatrix4fv(program.uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

void setFog(const ShaderProgram& program, glm::vec3 eye) {
  uniform(program, "uCamera", eye);
  glUniform1i(program.uniform("uFog"), RenderSettings::fog() ? 1 : 0);
  uniform(program, "uFogColour", glm::vec3(RenderSettings::fogColour()));
  glUniform1f(program.uniform("uFogDensity"), RenderSettings::fogDensity());
}

// False for a degenerate (zero-scale) object, which has nothing to show.
bool setObjectUniforms(const ShaderProgram& program, const SceneItem& item) {
  const glm::mat3 linear(item.model);
  if (std::abs(glm::determinant(linear)) < 1e-12f) return false;
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  const Material& look = *item.look;
  uniform(program, "uModel", item.model);
  glUniformMatrix3fv(program.uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4fv(program.uniform("uColour"), 1, glm::value_ptr(look.colour));
  glUniform1i(program.uniform("uPattern"), texturePattern(look.mainTexture));
  glUniform1i(program.uniform("uGlow"), glows(look.mainTexture) ? 1 : 0);
  glUniform2fv(program.uniform("uTextureOffset"), 1, glm::value_ptr(look.mainTextureOffset));
  glUniform2fv(program.uniform("uTextureScale"), 1, glm::value_ptr(look.mainTextureScale));
  return true;
}

void appendSkidMarks(vehicle::SkidMarks& marks, ShapeMesh& out) {
  const vehicle::SkidMarks::Mesh& strips = marks.mesh();
  const auto base = static_cast<std::uint32_t>(out.vertices.size());
  for (std::size_t i = 0; i < strips.vertices.size(); ++i) {
    const float alpha = i < strips.alphas.size() ? strips.alphas[i] : 1.0f;
    const glm::vec2 uv = i < strips.uvs.size() ? strips.uvs[i] : glm::vec2(0.0f);
    out.vertices.push_back(
        {strips.vertices[i], {0, 1, 0}, uv, glm::vec4(kTyreMark, alpha * kTyreMarkOpacity)});
  }
  for (std::uint32_t index : strips.triangles) {
    if (index < strips.vertices.size()) out.indices.push_back(base + index);
  }
}

}  // namespace

SceneRenderer::SceneRenderer()
    : shapes_(kShapeVertexShader, kShapeFragmentShader),
      soft_(kSoftVertexShader, kSoftFragmentShader),
      sky_(kSkyVertexShader, kSkyFragmentShader) {
  glGenVertexArrays(1, &skyArray_);
}

SceneRenderer::~SceneRenderer() { glDeleteVertexArrays(1, &skyArray_); }

void SceneRenderer::draw(glm::ivec2 window) {
  const RenderQuality quality = RenderQuality::current();
  stats_ = {};
  stats_.scenePixels = quality.scenePixels(window);
  const glm::ivec2 pixels = stats_.scenePixels;
  const bool scaled = pixels != window;
  // Where the frame goes: the window's, or a screenshot's larger picture.
  GLint destination = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination);
  if (scaled) {
    if (!target_) target_ = std::make_unique<RenderTarget>();
    target_->bind(pixels);
  }
  glViewport(0, 0, pixels.x, pixels.y);
  const glm::vec3 sky = skyColour();
  glClearColor(sky.r, sky.g, sky.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const Camera* camera = viewingCamera();
  if (camera && pixels.x > 0 && pixels.y > 0) {
    const CameraView view = CameraView::of(*camera, static_cast<float>(pixels.x) / pixels.y);
    meshes_.forgetGone();
    SceneContents scene =
        gatherScene(*camera, {view.position, view.projection * view.view, quality.drawDistance},
                    meshes_, Time::time());
    setLightUniforms(scene, view);
    drawItems(scene, view);
    drawSoft(scene, view, quality.particleCap);
  }
  if (scaled) target_->presentTo(window, static_cast<GLuint>(destination));
  glViewport(0, 0, window.x, window.y);
}

void SceneRenderer::drawSky(const CameraView& view) {
  const glm::vec3 sky = skyColour();
  sky_.use();
  uniform(sky_, "uInverseViewProjection", glm::inverse(view.projection * view.view));
  uniform(sky_, "uZenith", sky * 0.8f);
  uniform(sky_, "uHorizon", glm::mix(sky, glm::vec3(1.0f), 0.45f));
  const glm::vec3 below =
      RenderSettings::fog() ? glm::vec3(RenderSettings::fogColour()) : sky * 0.7f;
  uniform(sky_, "uBelow", below);
  // Drawn at the far plane after the solid things, so the depth test skips every pixel
  // they cover.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(skyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

void SceneRenderer::setLightUniforms(const SceneContents& scene, const CameraView& view) {
  shapes_.use();
  uniform(shapes_, "uViewProjection", view.projection * view.view);
  glm::vec3 direction = kDefaultSun;
  glm::vec3 colour{1.0f};
  if (scene.sun) {
    direction = scene.sun->transform().forward();
    colour = glm::vec3(scene.sun->colour()) * scene.sun->intensity();
  }
  uniform(shapes_, "uLightDirection", direction);
  uniform(shapes_, "uLightColour", colour);
  uniform(shapes_, "uAmbient", glm::vec3(RenderSettings::ambientLight()));
  setFog(shapes_, view.position);
}

void SceneRenderer::drawItems(SceneContents& scene, const CameraView& view) {
  // Solid things near to far (the depth test then skips hidden pixels), see-through ones
  // after them far to near.
  auto solidEnd = std::stable_partition(scene.items.begin(), scene.items.end(),
                                        [](const SceneItem& i) { return i.look->colour.a >= 1; });
  std::sort(scene.items.begin(), solidEnd,
            [](const SceneItem& a, const SceneItem& b) { return a.distance < b.distance; });
  std::sort(solidEnd, scene.items.end(),
            [](const SceneItem& a, const SceneItem& b) { return a.distance > b.distance; });
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (auto item = scene.items.begin(); item != solidEnd; ++item) drawItem(*item);
  // The sky only where nothing solid stands, then what it shows through.
  drawSky(view);
  shapes_.use();
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  for (auto item = solidEnd; item != scene.items.end(); ++item) drawItem(*item);
  glDepthMask(GL_TRUE);
}

void SceneRenderer::drawItem(const SceneItem& item) {
  if (!setObjectUniforms(shapes_, item)) return;
  meshes_.gpu(*item.mesh).draw();
  ++stats_.drawn;
}

void SceneRenderer::drawSoft(const SceneContents& scene, const CameraView& view, int particleCap) {
  const float now = Time::time();
  const float dt =
      lastTime_ < 0.0f ? 0.0f : std::clamp(now - lastTime_, 0.0f, kLongestParticleStep);
  lastTime_ = now;
  particles_.update(scene.emitters, dt, particleCap);

  soft_.use();
  uniform(soft_, "uViewProjection", view.projection * view.view);
  glm::vec3 light = glm::vec3(RenderSettings::ambientLight()) + glm::vec3(0.75f);
  if (scene.sun) light = glm::vec3(RenderSettings::ambientLight()) + 0.75f * scene.sun->intensity();
  uniform(soft_, "uLight", glm::min(light, glm::vec3(1.0f)));
  setFog(soft_, view.position);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);

  softTriangles_.vertices.clear();
  softTriangles_.indices.clear();
  for (vehicle::SkidMarks* marks : scene.skidMarks) appendSkidMarks(*marks, softTriangles_);
  stats_.skidQuads = static_cast<int>(softTriangles_.indices.size() / 6);
  glUniform1i(soft_.uniform("uRound"), 0);
  softMesh_.upload(softTriangles_, true);
  softMesh_.draw();
  glDisable(GL_POLYGON_OFFSET_FILL);

  // The camera's own axes in the world, for quads that face it.
  const glm::mat3 toWorld = glm::inverse(glm::mat3(view.view));
  softTriangles_.vertices.clear();
  softTriangles_.indices.clear();
  particles_.appendQuads(toWorld[0], toWorld[1], softTriangles_);
  stats_.particles = particles_.liveCount();
  glUniform1i(soft_.uniform("uRound"), 1);
  softMesh_.upload(softTriangles_, true);
  softMesh_.draw();
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace engine
