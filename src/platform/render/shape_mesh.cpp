/*
 * Builds triangle meshes on the CPU: the simple shapes by name, and smooth-shaded geometry from
 * bare triangles. Flat shapes are put together by `addQuad`, while round ones are a profile turned
 * about the Y axis by `revolve`. Vertices are shared only where the shading should run smoothly
 * across them; a sharp edge has vertices at the same place with different normals. `appendShape`
 * joins finished meshes into one by shifting the indices past the vertices already there.
 */
#include "platform/render/shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSlices = 24;

// `right` and `up` are half edges, so the quad measures twice each. They must not be zero or
// parallel, or the normal can't be normalised. The normal is up x right, and the index order
// agrees with it: for a triangle a, b, c, (b - a) x (c - a) points along the normal.
void addQuad(ShapeMesh& mesh, glm::vec3 centre, glm::vec3 right, glm::vec3 up) {
  const glm::vec3 normal = glm::normalize(glm::cross(up, right));
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  const glm::vec3 corners[4] = {centre - right - up, centre + right - up, centre + right + up,
                                centre - right + up};
  const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) mesh.vertices.push_back({corners[i], normal, uvs[i]});
  for (std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) mesh.indices.push_back(base + i);
}

ShapeMesh cube() {
  ShapeMesh mesh;
  const glm::vec3 x{0.5f, 0, 0}, y{0, 0.5f, 0}, z{0, 0, 0.5f};
  addQuad(mesh, z, -x, y);
  addQuad(mesh, -z, x, y);
  addQuad(mesh, x, z, y);
  addQuad(mesh, -x, -z, y);
  addQuad(mesh, y, x, z);
  addQuad(mesh, -y, x, -z);
  return mesh;
}

// Rings of a surface of revolution about Y: ring r at height heights[r] with radius
// radii[r]; normals from the profile's slope.
ShapeMesh revolve(const std::vector<glm::vec2>& profile, const std::vector<glm::vec2>& normals) {
  ShapeMesh mesh;
  const int rings = static_cast<int>(profile.size());
  for (int r = 0; r < rings; ++r) {
    // One vertex more than there are slices: the last lies on the first but has u = 1 instead of
    // 0, so the texture doesn't run backwards over the seam. A ring of radius 0 still gets them
    // all, each with its own normal.
    for (int s = 0; s <= kSlices; ++s) {
      const float a = 2.0f * kPi * static_cast<float>(s) / kSlices;
      const glm::vec3 around{std::sin(a), 0.0f, std::cos(a)};
      const glm::vec3 position = around * profile[r].x + glm::vec3(0, profile[r].y, 0);
      glm::vec3 normal = around * normals[r].x + glm::vec3(0, normals[r].y, 0);
      if (glm::length(normal) > 0) normal = glm::normalize(normal);
      mesh.vertices.push_back(
          {position, normal, {static_cast<float>(s) / kSlices, profile[r].y + 0.5f}});
    }
  }
  const auto stride = static_cast<std::uint32_t>(kSlices + 1);
  // Each pair of neighbouring rings gives a band of two triangles per slice. Two rings at the same
  // place give a band without area, which is how a profile makes a sharp edge.
  for (int r = 0; r + 1 < rings; ++r) {
    for (int s = 0; s < kSlices; ++s) {
      const std::uint32_t a =
          static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
      const std::uint32_t b = a + stride;
      for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) mesh.indices.push_back(i);
    }
  }
  return mesh;
}

// Round caps of `capHeight` over a straight middle reaching +-half; with no middle it is a
// sphere. Caps flatter than round keep the capsule inside the unit box.
ShapeMesh capsuleOf(float half, float capHeight) {
  const float radius = 0.5f;
  std::vector<glm::vec2> profile, normals;
  const int steps = 8;
  for (int i = 0; i <= steps; ++i) {  // bottom cap, from the pole up
    // Angles run from -90 degrees to 0, so the first ring is the pole at -half - capHeight and the
    // last has the full radius at -half. For the capsule (0.25, 0.25) that is -0.5 up to -0.25.
    const float a = -kPi / 2 + kPi / 2 * static_cast<float>(i) / steps;
    profile.push_back({radius * std::cos(a), -half + capHeight * std::sin(a)});
    // The normal of an ellipse swaps the two radii; using the position's own direction would shade
    // flattened caps wrongly.
    normals.push_back({capHeight * std::cos(a), radius * std::sin(a)});
  }
  for (int i = 0; i <= steps; ++i) {  // top cap, up to the pole
    const float a = kPi / 2 * static_cast<float>(i) / steps;
    profile.push_back({radius * std::cos(a), half + capHeight * std::sin(a)});
    normals.push_back({capHeight * std::cos(a), radius * std::sin(a)});
  }
  return revolve(profile, normals);
}

ShapeMesh cylinder() {
  // Side and caps each get their own ring, so the edge stays sharp.
  return revolve({{0, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}},
                 {{0, -1}, {0, -1}, {1, 0}, {1, 0}, {0, 1}, {0, 1}});
}

// The side goes from (0.5, -0.5) to (0, 0.5), along (-0.5, 1), and (1, 0.5) is perpendicular to
// that.
ShapeMesh cone() {
  // A separate base ring keeps the rim sharp; the side's normal leans up by the slope.
  return revolve({{0, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}},
                 {{0, -1}, {0, -1}, {1, 0.5f}, {1, 0.5f}});
}

ShapeMesh wheel() {
  ShapeMesh mesh = cylinder();
  // Y axis onto X: (x, y, z) -> (y, -x, z) keeps the winding.
  for (ShapeVertex& v : mesh.vertices) {
    // This is a rotation, not a mirroring: the upper cap's centre (0, 0.5, 0) goes to (0.5, 0, 0).
    // The normals need the same turn.
    v.position = {v.position.y, -v.position.x, v.position.z};
    v.normal = {v.normal.y, -v.normal.x, v.normal.z};
  }
  return mesh;
}

ShapeMesh plane() {
  ShapeMesh mesh;
  addQuad(mesh, {0, 0, 0}, {0.5f, 0, 0}, {0, 0, 0.5f});
  return mesh;
}

}  // namespace

std::optional<ShapeMesh> shapeMesh(std::string_view name) {
  if (name == "cube") return cube();
  if (name == "sphere") return capsuleOf(0.0f, 0.5f);
  if (name == "capsule") return capsuleOf(0.25f, 0.25f);
  if (name == "cylinder") return cylinder();
  if (name == "cone") return cone();
  if (name == "wheel") return wheel();
  if (name == "plane" || name == "quad") return plane();
  return std::nullopt;
}

// Vertices keep their number and order, so the source indices stay valid. Texture coordinates are
// the position seen from above: at 4 metres a repeat, x = 10 gives u = 2.5, and steep faces
// stretch the texture.
ShapeMesh meshFromTriangles(const TriangleMesh& triangles, float uvMetres) {
  ShapeMesh mesh;
  mesh.vertices.reserve(triangles.vertices.size());
  // A zero or negative length falls back to one repeat per metre.
  const float perMetre = uvMetres > 0.0f ? 1.0f / uvMetres : 1.0f;
  for (const glm::vec3& p : triangles.vertices)
    mesh.vertices.push_back({p, {0, 0, 0}, glm::vec2(p.x, p.z) * perMetre});
  // Leftover indices that make no whole triangle are dropped: 7 become 6.
  const std::size_t usable = triangles.indices.size() / 3 * 3;
  for (std::size_t i = 0; i < usable; i += 3) {
    const std::uint32_t a = triangles.indices[i], b = triangles.indices[i + 1],
                        c = triangles.indices[i + 2];
    // A triangle naming a vertex that doesn't exist is skipped whole, before anything is read
    // through it.
    if (a >= mesh.vertices.size() || b >= mesh.vertices.size() || c >= mesh.vertices.size())
      continue;
    // Left unnormalised on purpose of weighting: its length is twice the triangle's area, so large
    // faces pull the shared normals more than slivers do.
    const glm::vec3 face = glm::cross(mesh.vertices[b].position - mesh.vertices[a].position,
                                      mesh.vertices[c].position - mesh.vertices[a].position);
    for (std::uint32_t v : {a, b, c}) mesh.vertices[v].normal += face;
    for (std::uint32_t v : {a, b, c}) mesh.indices.push_back(v);
  }
  for (ShapeVertex& v : mesh.vertices) {
    // A vertex that no triangle with an area uses has a zero sum and gets a normal pointing up.
    v.normal = glm::length(v.normal) > 0 ? glm::normalize(v.normal) : glm::vec3(0, 1, 0);
  }
  return mesh;
}

// `part` must be another mesh than `into`, since growing the vertices would invalidate the loop
// over them.
void appendShape(ShapeMesh& into, const ShapeMesh& part, const glm::mat4& placement,
                 glm::vec4 colour) {
  const auto base = static_cast<std::uint32_t>(into.vertices.size());
  // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by 2
  // turns (1, 1, 0) into (0.5, 1, 0) before normalising.
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(placement)));
  for (ShapeVertex v : part.vertices) {
    v.position = glm::vec3(placement * glm::vec4(v.position, 1.0f));
    const glm::vec3 n = normals * v.normal;
    v.normal = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0, 1, 0);
    // Colours multiply, but the glow takes the larger value, so a part that glows can't be dimmed
    // by a colour with alpha 0.
    v.colour = glm::vec4(glm::vec3(v.colour) * glm::vec3(colour), std::max(v.colour.a, colour.a));
    into.vertices.push_back(v);
  }
  // A mirroring placement turns the triangles inside out; swapping two corners turns
  // them back.
  const bool mirrored = glm::determinant(glm::mat3(placement)) < 0.0f;
  for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    into.indices.push_back(base + part.indices[i]);
    into.indices.push_back(base + part.indices[mirrored ? i + 2 : i + 1]);
    into.indices.push_back(base + part.indices[mirrored ? i + 1 : i + 2]);
  }
}

std::pair<glm::vec3, glm::vec3> meshExtent(const ShapeMesh& mesh) {
  if (mesh.vertices.empty()) return {glm::vec3(0.0f), glm::vec3(0.0f)};
  // Starting from a real vertex rather than zero keeps the origin out of the box of a mesh that
  // lies away from it.
  glm::vec3 low(mesh.vertices.front().position), high(low);
  for (const ShapeVertex& v : mesh.vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  return {low, high};
}

}  // namespace engine
