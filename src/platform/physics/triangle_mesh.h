#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Triangles in an object's local space: three indices per triangle.
struct TriangleMesh {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;

  std::size_t triangleCount() const { return indices.size() / 3; }
};

// A terrain grid of samplesX by samplesZ height samples, spacing apart, from the local
// origin along +X and +Z. Heights run row by row: sample (i, j) is heights[j * samplesX + i].
// Triangles are wound so that cross(b - a, c - a) points up.
TriangleMesh heightfieldMesh(int samplesX, int samplesZ, float spacing,
                             std::span<const float> heights);
TriangleMesh heightfieldMesh(int samplesX, int samplesZ, float spacing,
                             const std::function<float(float x, float z)>& height);

}  // namespace engine
