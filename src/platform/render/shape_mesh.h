#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/triangle_mesh.h"

namespace engine {

struct ShapeVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
  // Multiplies the material's colour; alpha is the glow (1: drawn unlit, as a lamp).
  glm::vec4 colour{1.0f, 1.0f, 1.0f, 0.0f};
};

// Triangles ready for the GPU, wound counter-clockwise seen from outside in the engine's
// left-handed space.
struct ShapeMesh {
  std::vector<ShapeVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// The simple shapes the scenes name, each fitting the unit box around its origin, so an
// object's scale is its size: "cube", "sphere", "cylinder" (axis Y), "capsule" (axis Y),
// "cone" (axis Y, point up),
// "wheel" (a cylinder on the X axis), "plane" and "quad" (one unit, facing up). Null for
// any other name.
std::optional<ShapeMesh> shapeMesh(std::string_view name);

// Terrain and other triangle geometry with smooth normals; the texture repeats every
// `uvMetres` along the ground.
ShapeMesh meshFromTriangles(const TriangleMesh& triangles, float uvMetres = 4.0f);

// Appends `part` moved by `placement`, its vertices coloured (and glowing) as given.
void appendShape(ShapeMesh& into, const ShapeMesh& part, const glm::mat4& placement,
                 glm::vec4 colour = {1.0f, 1.0f, 1.0f, 0.0f});

// The scenes' named models built from the simple shapes, in metres at scale 1 and in
// their own colours: "arrow" (pointing +Z), "lamp", "sign" (hanging below its pivot),
// "hood" (the bonnet and dashboard seen from the driver's seat), "tree-line", "fence",
// "crates", "coin" (a disc facing Z, in the unit box) and "tyre" (a wheel with spokes on
// the X axis, in the unit box). Null for any other name.
std::optional<ShapeMesh> assetMesh(std::string_view name);

// The low and high corners of a mesh's vertices; zero for an empty mesh.
std::pair<glm::vec3, glm::vec3> meshExtent(const ShapeMesh& mesh);

}  // namespace engine
