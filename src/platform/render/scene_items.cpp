/*
 * Walks the loaded objects once and lists what the camera should draw. Each object's components
 * are sorted into renderers, emitters, skid marks and the sun; wheels and ground colliders are
 * considered only if no renderer was found. Everything with a mesh then goes through one `add`,
 * which tests layer, distance and frustum before keeping an item. The result holds plain pointers
 * to components, materials and library entries, so it must be used while those still exist.
 */
#include "platform/render/scene_items.h"

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"
#include "platform/media/camera.h"
#include "platform/media/light.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/packages/vehicle/skid_marks.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/wheel_collider.h"

namespace engine {
namespace {

// Terrain carries no material of its own: a mud brown with the dirt pattern.
const Material& groundLook() {
  // Static because a SceneItem keeps only the material's address, which has to outlive the
  // gathering.
  static const Material look{"Ground", {0.45f, 0.38f, 0.26f, 1.0f}, "dirt", {0, 0}, {1, 1}};
  return look;
}

const Material& tyreLook() {
  static const Material look{"Tyre", glm::vec4(1.0f), {}, {0, 0}, {1, 1}};
  return look;
}

constexpr float kCoinTurnsPerSecond = 0.5f;

using Planes = std::array<glm::vec4, 6>;

// The view's six planes, pointing inwards, from the combined matrix.
Planes frustumPlanes(const glm::mat4& m) {
  // glm indexes by column first, so each row is picked across the four columns. A point is inside
  // when -w <= x <= w (likewise y and z), and row3 + row0 is the x >= -w half of that. The planes
  // are not normalised, which is fine for a test of sign alone.
  const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
  const glm::vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
  const glm::vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
  const glm::vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
  return {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

// Axis-aligned in world space; `extents` are half sizes.
struct Box {
  glm::vec3 centre, extents;
};

Box worldBox(const MeshLibrary::Entry& mesh, const glm::mat4& model) {
  const glm::vec3 centre = (mesh.low + mesh.high) * 0.5f;
  const glm::vec3 half = (mesh.high - mesh.low) * 0.5f;
  const glm::mat3 linear(model);
  glm::vec3 extents(0.0f);
  // Summing the absolute columns gives the smallest upright box round the turned one. Half sizes
  // (2, 1, 1) turned 90 degrees about y become (1, 1, 2).
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(linear[axis]) * half[axis];
  return {glm::vec3(model * glm::vec4(centre, 1.0f)), extents};
}

// Keeps references to the camera, view and library, so it must not outlive the call that made it.
// The planes are worked out once and serve every object.
class Gatherer {
 public:
  Gatherer(const Camera& camera, const ViewVolume& view, MeshLibrary& meshes, float time)
      : camera_(camera),
        view_(view),
        meshes_(meshes),
        time_(time),
        planes_(frustumPlanes(view.viewProjection)) {}

  void visit(GameObject& object, SceneContents& out) {
    if (!object.activeInHierarchy()) return;
    // An object with a renderer, even a switched-off one, is drawn by it alone.
    bool drawn = false;
    // This pass must finish before wheels and ground are looked at, since the renderer may come
    // after the collider in the component list.
    for (const auto& component : object.components()) {
      Component* c = component.get();
      if (auto* renderer = dynamic_cast<MeshRenderer*>(c)) {
        drawn = true;
        if (renderer->isActiveAndEnabled()) addRenderer(*renderer, out);
      } else if (!c->isActiveAndEnabled()) {
        continue;
      } else if (auto* emitter = dynamic_cast<ParticleSystem*>(c)) {
        out.emitters.push_back(emitter);
      } else if (auto* marks = dynamic_cast<vehicle::SkidMarks*>(c)) {
        out.skidMarks.push_back(marks);
      } else if (auto* light = dynamic_cast<Light*>(c)) {
        if (!out.sun && !object.transform().parent()) out.sun = light;
      }
    }
    if (drawn) return;
    for (const auto& component : object.components()) {
      if (!component->isActiveAndEnabled()) continue;
      if (auto* wheel = dynamic_cast<WheelCollider*>(component.get())) addWheel(*wheel, out);
      if (auto* ground = dynamic_cast<MeshCollider*>(component.get())) {
        for (MeshLibrary::Entry& tile : meshes_.ground(*ground))
          add(tile, object.transform().localToWorldMatrix(), groundLook(), object.layer(), out);
      }
    }
  }

 private:
  void addRenderer(MeshRenderer& renderer, SceneContents& out) {
    glm::mat4 model = renderer.transform().localToWorldMatrix();
    // Custom triangles win over the mesh name, and each tile is culled by itself.
    if (renderer.customMesh()) {
      for (MeshLibrary::Entry& tile : meshes_.custom(renderer.customMesh()))
        add(tile, model, renderer.material(), renderer.gameObject().layer(), out);
      return;
    }
    if (renderer.mesh() == "coin") {
      // The turn is applied after the model matrix, about a vertical line through the coin's own
      // position, so it spins in place and keeps its tilt. At time 0.5 the angle is 2 * pi * 0.5 *
      // 0.5, a quarter turn.
      const glm::vec3 at(model[3]);
      const float angle = 2.0f * 3.14159265f * kCoinTurnsPerSecond * time_;
      model = glm::translate(glm::mat4(1.0f), at) * glm::rotate(glm::mat4(1.0f), angle, {0, 1, 0}) *
              glm::translate(glm::mat4(1.0f), -at) * model;
    }
    add(meshes_.shape(renderer.mesh()), model, renderer.material(), renderer.gameObject().layer(),
        out);
  }

  void addWheel(const WheelCollider& wheel, SceneContents& out) {
    glm::vec3 position;
    glm::quat rotation;
    wheel.getWorldPose(position, rotation);
    const float across = 2.0f * wheel.radius;
    // Built from the collider's pose and radius alone, so the object's scale is not applied here.
    // A radius of 0.4 scales the mesh by 0.3 along the axle and 0.8 across.
    const glm::mat4 model = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation) *
                            glm::scale(glm::mat4(1.0f), {0.75f * wheel.radius, across, across});
    add(meshes_.shape("tyre"), model, tyreLook(), wheel.gameObject().layer(), out);
  }

  void add(MeshLibrary::Entry& mesh, const glm::mat4& model, const Material& look, int layer,
           SceneContents& out) {
    // Must come first: the layer is used below as a shift count and as an array index.
    if (layer < 0 || layer >= Camera::kLayerCount) return;
    if ((camera_.cullingMask() & (1u << layer)) == 0) return;
    const Box box = worldBox(mesh, model);
    // The gap on each axis, zero where the eye is within the box's span. With the eye at 0, a
    // centre 10 away along x and an extent of 2, the distance is 8; inside the box it is 0.
    const glm::vec3 outside = glm::max(glm::abs(view_.eye - box.centre) - box.extents, 0.0f);
    const float distance = glm::length(outside);
    if (distance > reach(layer) || !inView(box)) return;
    out.items.push_back({&mesh, model, &look, distance});
  }

  // The smallest limit wins. With a far plane of 600 and a draw distance of 500, a layer distance
  // of 0 gives 500 and one of 150 gives 150.
  float reach(int layer) const {
    float limit = camera_.layerCullDistances()[static_cast<std::size_t>(layer)];
    if (limit <= 0.0f || limit > camera_.farClipPlane()) limit = camera_.farClipPlane();
    return std::min(limit, view_.drawDistance);
  }

  // `r` is the box's reach along the plane's normal, so a box is dropped only when it lies wholly
  // behind one plane. Some boxes just outside a corner of the view still pass, which costs a draw
  // but loses nothing visible.
  bool inView(const Box& box) const {
    for (const glm::vec4& plane : planes_) {
      const glm::vec3 n(plane);
      const float r = glm::dot(box.extents, glm::abs(n));
      if (glm::dot(n, box.centre) + plane.w + r < 0.0f) return false;
    }
    return true;
  }

  const Camera& camera_;
  const ViewVolume& view_;
  MeshLibrary& meshes_;
  float time_;
  Planes planes_;
};

}  // namespace

SceneContents gatherScene(const Camera& camera, const ViewVolume& view, MeshLibrary& meshes,
                          float gameTime) {
  SceneContents out;
  Gatherer gatherer(camera, view, meshes, gameTime);
  Engine::require().forEachLoadedObject([&](GameObject& object) { gatherer.visit(object, out); });
  return out;
}

}  // namespace engine
