#include "content/environment/GroundArea.h"

#include <cmath>

#include "content/Missions.h"
#include "content/builders/Markers.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_source.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/triangle_mesh.h"

namespace game::content {
namespace {

// A little beyond the missions' bounds, so nothing placed on the map is near an edge.
constexpr float kHalfSize = Missions::kMapHalfSize + 20.0f;
constexpr float kSpacing = 4.0f;
constexpr int kSamples = static_cast<int>(2.0f * kHalfSize / kSpacing) + 1;

// The navigation mesh of a whole map is made for cars: they keep a car's half width from
// walls, and a coarser grid than the engine's default bakes the map several times faster.
engine::NavMeshSettings carNavigation() {
  engine::NavMeshSettings settings;
  settings.agentRadius = 1.0f;
  settings.cellSize = 0.5f;
  settings.cellHeight = 0.2f;
  return settings;
}

// Long, low swells: enough to rock a car, never enough to stop one. Each environment
// rolls its own way.
float swell(int environment, float x, float z) {
  const float e = static_cast<float>(environment);
  return 0.35f * std::sin(x / (23.0f + 4.0f * e)) * std::cos(z / (31.0f - 3.0f * e)) +
         0.2f * std::sin((x + z) / 47.0f + e);
}

}  // namespace

float Ground::heightAt(float x, float z) const { return swell(environment, x, z); }

glm::vec3 Ground::onGround(glm::vec3 position) const {
  return {position.x, heightAt(position.x, position.z) + position.y, position.z};
}

Ground buildGround(engine::Scene& scene, int environment) {
  engine::GameObject& object = addRoot(scene, "Ground");
  object.transform().setPosition({-kHalfSize, 0.0f, -kHalfSize});
  engine::TriangleMesh mesh = engine::heightfieldMesh(
      kSamples, kSamples, kSpacing,
      [environment](float x, float z) { return swell(environment, x - kHalfSize, z - kHalfSize); });
  // The same surface is the floor the opponents' navigation mesh is baked from.
  engine::NavGeometry floor{.vertices = mesh.vertices,
                            .indices = {mesh.indices.begin(), mesh.indices.end()}};
  engine::NavMesh::get().setSettings(carNavigation());
  object.addComponent<engine::NavMeshSource>(std::move(floor));
  object.addComponent<engine::MeshCollider>(std::move(mesh));
  return Ground{.object = &object, .environment = environment};
}

}  // namespace game::content
