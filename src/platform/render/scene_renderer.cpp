#include "platform/render/scene_renderer.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/media/camera.h"
#include "platform/media/light.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/render_settings.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/camera_view.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

// Lambert with ambient, a checker standing in for a texture (so its offset visibly
// scrolls) and squared-exponential fog.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColour;
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform vec3 uCamera;
uniform int uFog;
uniform vec3 uFogColour;
uniform float uFogDensity;
uniform int uTextured;
uniform vec2 uTextureOffset;
uniform vec2 uTextureScale;
out vec4 oColour;
void main() {
  vec3 n = normalize(vNormal);
  if (dot(n, uCamera - vWorld) < 0.0) n = -n;
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  vec3 albedo = uColour.rgb;
  if (uTextured == 1) {
    vec2 t = vUv * uTextureScale + uTextureOffset;
    albedo *= mix(0.78, 1.0, mod(floor(t.x * 4.0) + floor(t.y * 4.0), 2.0));
  }
  vec3 lit = albedo * (uAmbient + uLightColour * diffuse);
  if (uFog == 1) {
    float d = uFogDensity * length(vWorld - uCamera);
    lit = mix(uFogColour, lit, clamp(exp(-d * d), 0.0, 1.0));
  }
  oColour = vec4(lit, uColour.a);
}
)";

// A mud-brown for terrain, which carries no material of its own.
constexpr glm::vec4 kGroundColour{0.45f, 0.38f, 0.26f, 1.0f};
// Lights a scene that has no Light: high, a little behind and to the side.
const glm::vec3 kDefaultSun = glm::normalize(glm::vec3(0.4f, -1.0f, 0.3f));
constexpr glm::vec4 kDefaultSky{0.53f, 0.72f, 0.90f, 1.0f};

// The sky pictures drawn as their colour until there are pictures: clear, rainy, and the
// plain day sky for any other.
glm::vec4 skyPicture(const std::string& texture) {
  if (texture == "sky-rain") return {0.56f, 0.59f, 0.63f, 1.0f};
  return kDefaultSky;
}

glm::vec4 skyColour() {
  const Material& sky = RenderSettings::skybox();
  if (!sky.mainTexture.empty()) return sky.colour * skyPicture(sky.mainTexture);
  // A skybox nobody set is the engine's blank material, not a white sky.
  return sky.name.empty() ? kDefaultSky : sky.colour;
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

const Light* sun() {
  for (const Light* light : findObjectsOfType<Light>()) {
    if (light->isActiveAndEnabled()) return light;
  }
  return nullptr;
}

}  // namespace

SceneRenderer::SceneRenderer() : program_(kVertexShader, kFragmentShader) {}
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::draw(glm::ivec2 pixels) {
  drawn_ = 0;
  glViewport(0, 0, pixels.x, pixels.y);
  const glm::vec4 sky = skyColour();
  glClearColor(sky.r, sky.g, sky.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const Camera* camera = viewingCamera();
  if (!camera || pixels.x <= 0 || pixels.y <= 0) return;
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  setFrameUniforms(CameraView::of(*camera, static_cast<float>(pixels.x) / pixels.y));
  drawGrounds(*camera);
  drawRenderers(*camera);
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::setFrameUniforms(const CameraView& view) {
  const glm::mat4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  glUniform3fv(program_.uniform("uCamera"), 1, glm::value_ptr(view.position));
  glm::vec3 direction = kDefaultSun;
  glm::vec3 colour{1.0f};
  if (const Light* light = sun()) {
    direction = light->transform().forward();
    colour = glm::vec3(light->colour()) * light->intensity();
  }
  glUniform3fv(program_.uniform("uLightDirection"), 1, glm::value_ptr(direction));
  glUniform3fv(program_.uniform("uLightColour"), 1, glm::value_ptr(colour));
  const glm::vec3 ambient = RenderSettings::ambientLight();
  glUniform3fv(program_.uniform("uAmbient"), 1, glm::value_ptr(ambient));
  glUniform1i(program_.uniform("uFog"), RenderSettings::fog() ? 1 : 0);
  const glm::vec3 fog = RenderSettings::fogColour();
  glUniform3fv(program_.uniform("uFogColour"), 1, glm::value_ptr(fog));
  glUniform1f(program_.uniform("uFogDensity"), RenderSettings::fogDensity());
}

namespace {

// False for a degenerate (zero-scale) object, which has nothing to show.
bool setObjectUniforms(const ShaderProgram& program, const glm::mat4& model,
                       const Material& material) {
  const glm::mat3 linear(model);
  if (std::abs(glm::determinant(linear)) < 1e-12f) return false;
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  glUniformMatrix4fv(program.uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(program.uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4fv(program.uniform("uColour"), 1, glm::value_ptr(material.colour));
  glUniform1i(program.uniform("uTextured"), material.mainTexture.empty() ? 0 : 1);
  glUniform2fv(program.uniform("uTextureOffset"), 1, glm::value_ptr(material.mainTextureOffset));
  glUniform2fv(program.uniform("uTextureScale"), 1, glm::value_ptr(material.mainTextureScale));
  return true;
}

bool visible(const Camera& camera, const GameObject& object) {
  const int layer = object.layer();
  if ((camera.cullingMask() & (1u << layer)) == 0) return false;
  const float distance = glm::length(object.transform().position() - camera.transform().position());
  return camera.draws(layer, distance);
}

}  // namespace

void SceneRenderer::drawRenderers(const Camera& camera) {
  for (const MeshRenderer* renderer : findObjectsOfType<MeshRenderer>()) {
    if (!renderer->isActiveAndEnabled() || !visible(camera, renderer->gameObject())) continue;
    const GpuMesh* mesh = shape(renderer->mesh());
    if (!mesh) continue;
    if (!setObjectUniforms(program_, renderer->transform().localToWorldMatrix(),
                           renderer->material()))
      continue;
    mesh->draw();
    ++drawn_;
  }
}

void SceneRenderer::drawGrounds(const Camera& camera) {
  std::erase_if(grounds_, [](const Ground& ground) { return !ground.collider; });
  Material look;
  look.colour = kGroundColour;
  for (MeshCollider* collider : findObjectsOfType<MeshCollider>()) {
    const GameObject& object = collider->gameObject();
    if (!collider->isActiveAndEnabled() || object.getComponent<MeshRenderer>()) continue;
    if ((camera.cullingMask() & (1u << object.layer())) == 0) continue;
    if (!setObjectUniforms(program_, object.transform().localToWorldMatrix(), look)) continue;
    ground(*collider).draw();
    ++drawn_;
  }
}

const GpuMesh* SceneRenderer::shape(const std::string& name) {
  if (auto found = shapes_.find(name); found != shapes_.end()) return found->second.get();
  std::optional<ShapeMesh> mesh = shapeMesh(name);
  if (!mesh) {
    if (std::find(unknownShapes_.begin(), unknownShapes_.end(), name) == unknownShapes_.end()) {
      unknownShapes_.push_back(name);
      Debug::logWarning("SceneRenderer: no shape named '" + name + "'; drawn as a cube");
    }
    mesh = shapeMesh("cube");
  }
  return shapes_.emplace(name, std::make_unique<GpuMesh>(*mesh)).first->second.get();
}

const GpuMesh& SceneRenderer::ground(MeshCollider& collider) {
  for (const Ground& ground : grounds_) {
    if (ground.collider.get() == &collider) return *ground.mesh;
  }
  grounds_.push_back({Ref<MeshCollider>(&collider),
                      std::make_unique<GpuMesh>(meshFromTriangles(collider.mesh()))});
  return *grounds_.back().mesh;
}

}  // namespace engine
