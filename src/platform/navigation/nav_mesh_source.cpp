/*
 * Feeds an object's triangles to the NavMesh system and tells it when they change. Geometry is
 * validated on its way in, both at construction and in setGeometry. Enabling registers the source
 * and disabling removes it, with registered_ guarding against doing either twice. Changes made
 * while unregistered notify nobody.
 */
#include "platform/navigation/nav_mesh_source.h"

#include <stdexcept>

#include <glm/mat4x4.hpp>

#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh.h"

namespace engine {
namespace {
NavGeometry checked(NavGeometry geometry) {
  if (!geometry.isValid()) {
    throw std::invalid_argument(
        "NavMeshSource: triangle indices must come in threes and name vertices");
  }
  return geometry;
}
}  // namespace

NavMeshSource::NavMeshSource(NavGeometry geometry, bool obstacle)
    : geometry_(checked(std::move(geometry))), obstacle_(obstacle) {}

NavMeshSource::NavMeshSource(glm::vec3 boxSize, glm::vec3 boxCenter, bool obstacle)
    : NavMeshSource(NavGeometry::box(boxSize, boxCenter), obstacle) {}

void NavMeshSource::setGeometry(NavGeometry geometry) {
  // If the check throws, the assignment never happens and the old geometry stays.
  geometry_ = checked(std::move(geometry));
  changed();
}

void NavMeshSource::setObstacle(bool obstacle) {
  if (obstacle_ == obstacle) return;
  obstacle_ = obstacle;
  changed();
}

std::vector<glm::vec3> NavMeshSource::worldVertices() const {
  glm::mat4 toWorld = transform().localToWorldMatrix();
  std::vector<glm::vec3> world;
  world.reserve(geometry_.vertices.size());
  for (const auto& v : geometry_.vertices) world.emplace_back(toWorld * glm::vec4(v, 1.0f));
  return world;
}

void NavMeshSource::onEnable() {
  if (registered_) return;
  Engine::require().system<NavMesh>().addSource(*this);
  registered_ = true;
}

void NavMeshSource::onDisable() {
  if (!registered_) return;
  // Cleared even when no engine is left to tell, so the onDestroy that follows a disable does
  // nothing.
  registered_ = false;
  if (Engine* engine = Engine::current()) engine->system<NavMesh>().removeSource(*this);
}

void NavMeshSource::onDestroy() { onDisable(); }

void NavMeshSource::changed() {
  if (!registered_) return;
  Engine::require().system<NavMesh>().markDirty();
}

}  // namespace engine
