#include "platform/navigation/nav_geometry.h"

namespace engine {

NavGeometry NavGeometry::box(glm::vec3 size, glm::vec3 center) {
  glm::vec3 h = size * 0.5f;
  NavGeometry g;
  for (int i = 0; i < 8; ++i) {
    glm::vec3 corner{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    g.vertices.push_back(center + corner);
  }
  // Wound so each face normal points outwards: only the top face can be walkable.
  g.indices = {2, 6, 7, 2, 7, 3,   // top (+y)
               0, 1, 5, 0, 5, 4,   // bottom (-y)
               1, 3, 7, 1, 7, 5,   // +x
               0, 4, 6, 0, 6, 2,   // -x
               4, 5, 7, 4, 7, 6,   // +z
               0, 2, 3, 0, 3, 1};  // -z
  return g;
}

NavGeometry NavGeometry::plane(float sizeX, float sizeZ, glm::vec3 center) {
  float hx = sizeX * 0.5f;
  float hz = sizeZ * 0.5f;
  NavGeometry g;
  g.vertices = {center + glm::vec3{-hx, 0, -hz}, center + glm::vec3{hx, 0, -hz},
                center + glm::vec3{hx, 0, hz}, center + glm::vec3{-hx, 0, hz}};
  g.indices = {0, 2, 1, 0, 3, 2};
  return g;
}

bool NavGeometry::isValid() const {
  if (indices.size() % 3 != 0) return false;
  for (int index : indices) {
    if (index < 0 || index >= static_cast<int>(vertices.size())) return false;
  }
  return true;
}

}  // namespace engine
