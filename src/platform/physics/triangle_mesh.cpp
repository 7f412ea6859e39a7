/*
 * Turns a grid of heights into an indexed mesh with two triangles per cell, neighbouring cells
 * sharing their vertices. The span overload does the checking and building. The callback overload
 * samples into a row-by-row array and passes it on, so both give the same layout and errors.
 */
#include "platform/physics/triangle_mesh.h"

#include <stdexcept>
#include <string>

namespace engine {

TriangleMesh heightfieldMesh(int samplesX, int samplesZ, float spacing,
                             std::span<const float> heights) {
  if (samplesX < 2 || samplesZ < 2) {
    throw std::invalid_argument("heightfieldMesh: a grid needs at least 2 x 2 samples");
  }
  auto count = static_cast<std::size_t>(samplesX) * static_cast<std::size_t>(samplesZ);
  // The vertex loop indexes heights without a bounds check, so the size has to match exactly.
  if (heights.size() != count) {
    throw std::invalid_argument("heightfieldMesh: " + std::to_string(heights.size()) +
                                " heights for " + std::to_string(count) + " samples");
  }
  TriangleMesh mesh;
  mesh.vertices.reserve(count);
  for (int j = 0; j < samplesZ; ++j) {
    for (int i = 0; i < samplesX; ++i) {
      mesh.vertices.emplace_back(static_cast<float>(i) * spacing,
                                 heights[static_cast<std::size_t>(j * samplesX + i)],
                                 static_cast<float>(j) * spacing);
    }
  }
  // Must stay the same row-by-row formula as the order in which the vertices were added.
  auto at = [samplesX](int i, int j) { return static_cast<std::uint32_t>(j * samplesX + i); };
  mesh.indices.reserve(static_cast<std::size_t>((samplesX - 1) * (samplesZ - 1) * 6));
  for (int j = 0; j + 1 < samplesZ; ++j) {
    for (int i = 0; i + 1 < samplesX; ++i) {
      // In a 3 x 2 grid the first cell gives 0, 3, 1 and then 1, 3, 4. Swapping two corners would
      // turn the face downwards.
      mesh.indices.insert(mesh.indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j)});
      mesh.indices.insert(mesh.indices.end(), {at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
    }
  }
  return mesh;
}

TriangleMesh heightfieldMesh(int samplesX, int samplesZ, float spacing,
                             const std::function<float(float x, float z)>& height) {
  std::vector<float> heights;
  // Negative sizes count as 0 here; the loops then add nothing and the span overload throws.
  heights.reserve(static_cast<std::size_t>(std::max(samplesX, 0) * std::max(samplesZ, 0)));
  for (int j = 0; j < samplesZ; ++j) {
    for (int i = 0; i < samplesX; ++i) {
      heights.push_back(height(static_cast<float>(i) * spacing, static_cast<float>(j) * spacing));
    }
  }
  return heightfieldMesh(samplesX, samplesZ, spacing, heights);
}

}  // namespace engine
