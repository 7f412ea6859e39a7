#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// Triangles in an object's own space: three indices per triangle into the vertices.
struct NavGeometry {
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;

  // An axis-aligned box of the given size about center; faces wound outwards.
  static NavGeometry box(glm::vec3 size, glm::vec3 center = {});
  // A flat rectangle in the XZ plane at height 0, facing up.
  static NavGeometry plane(float sizeX, float sizeZ, glm::vec3 center = {});

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  // Every index names a vertex and the index count is a multiple of three.
  bool isValid() const;
};

}  // namespace engine
