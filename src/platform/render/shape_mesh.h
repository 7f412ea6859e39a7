#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/triangle_mesh.h"

namespace engine {

struct ShapeVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

// Triangles ready for the GPU, wound counter-clockwise seen from outside in the engine's
// left-handed space.
struct ShapeMesh {
  std::vector<ShapeVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// The simple shapes the scenes name, each fitting the unit box around its origin, so an
// object's scale is its size: "cube", "sphere", "cylinder" (axis Y), "capsule" (axis Y),
// "wheel" (a cylinder on the X axis), "plane" and "quad" (one unit, facing up). Null for
// any other name.
std::optional<ShapeMesh> shapeMesh(std::string_view name);

// Terrain and other triangle geometry with smooth normals.
ShapeMesh meshFromTriangles(const TriangleMesh& triangles);

}  // namespace engine
