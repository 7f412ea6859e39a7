// The named models of the scenes, put together from the simple shapes.
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/shape_mesh.h"

namespace engine {
namespace {

// Gathers coloured shapes into one mesh, so a whole model is a single ShapeMesh.
struct Kit {
  ShapeMesh mesh;

  // A shape is scaled along its own axes, turned about z, then x, then y, and moved last, so size
  // is measured before the turn. The result of shapeMesh is dereferenced directly, so the name
  // must be one it knows.
  void add(std::string_view shape, glm::vec3 centre, glm::vec3 size, glm::vec4 colour,
           glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    glm::mat4 placement = glm::translate(glm::mat4(1.0f), centre);
    placement = glm::rotate(placement, glm::radians(eulerDegrees.y), {0, 1, 0});
    placement = glm::rotate(placement, glm::radians(eulerDegrees.x), {1, 0, 0});
    placement = glm::rotate(placement, glm::radians(eulerDegrees.z), {0, 0, 1});
    appendShape(mesh, *shapeMesh(shape), glm::scale(placement, size), colour);
  }
};

// In these colours the fourth component is 1 for kGlowing and 0 for the rest, so it does not work
// as opacity.
constexpr glm::vec4 kWood{0.55f, 0.38f, 0.22f, 0.0f};
constexpr glm::vec4 kDarkWood{0.36f, 0.24f, 0.14f, 0.0f};
constexpr glm::vec4 kBark{0.40f, 0.28f, 0.18f, 0.0f};
constexpr glm::vec4 kLeaves{0.22f, 0.45f, 0.20f, 0.0f};
constexpr glm::vec4 kDarkLeaves{0.16f, 0.36f, 0.17f, 0.0f};
constexpr glm::vec4 kIron{0.25f, 0.25f, 0.27f, 0.0f};
constexpr glm::vec4 kPlain{1.0f, 1.0f, 1.0f, 0.0f};
constexpr glm::vec4 kGlowing{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kTyre{0.12f, 0.12f, 0.13f, 0.0f};
constexpr glm::vec4 kRim{0.75f, 0.75f, 0.72f, 0.0f};
constexpr glm::vec4 kBonnet{0.62f, 0.16f, 0.12f, 0.0f};
constexpr glm::vec4 kDashboard{0.15f, 0.15f, 0.16f, 0.0f};

ShapeMesh arrow() {
  Kit kit;
  kit.add("cube", {0, 0, -0.25f}, {0.25f, 0.12f, 0.7f}, kGlowing);
  // The quarter turn about x lays the cone's y axis along +z: 0.5 becomes its length and 0.15 its
  // vertical thickness.
  kit.add("cone", {0, 0, 0.3f}, {0.6f, 0.5f, 0.15f}, kGlowing, {90, 0, 0});
  return kit.mesh;
}

ShapeMesh sign() {
  Kit kit;
  kit.add("cylinder", {-0.45f, -0.15f, 0}, {0.03f, 0.3f, 0.03f}, kIron);
  kit.add("cylinder", {0.45f, -0.15f, 0}, {0.03f, 0.3f, 0.03f}, kIron);
  kit.add("cube", {0, -0.6f, 0}, {1.2f, 0.6f, 0.06f}, kWood);
  // Slightly thicker than the board behind it (0.08 against 0.06), so it stands 0.01 proud on both
  // faces instead of flickering in the same plane.
  kit.add("cube", {0, -0.6f, 0}, {1.0f, 0.4f, 0.08f}, kDarkWood);
  return kit.mesh;
}

ShapeMesh hood() {
  Kit kit;
  // Low enough that the road shows over it from the driver's eyes.
  kit.add("cube", {0, 0.95f, 1.55f}, {1.7f, 0.12f, 1.3f}, kBonnet, {-4, 0, 0});
  kit.add("cube", {0, 1.0f, 0.8f}, {1.6f, 0.2f, 0.25f}, kDashboard);
  // Turning by -60 degrees tips the disc's axis from +y to about (0, 0.5, -0.87), so its face
  // looks back along -z and somewhat up.
  kit.add("cylinder", {-0.4f, 1.1f, 0.65f}, {0.36f, 0.04f, 0.36f}, kDashboard, {-60, 0, 0});
  return kit.mesh;
}

// Twelve trees stand 5 apart from x = -27.5 to 27.5. Depth repeats after three trees and height
// after four (6, 9, 8, 7), so no two of the twelve share both.
ShapeMesh treeLine() {
  Kit kit;
  for (int i = 0; i < 12; ++i) {
    const float x = -27.5f + 5.0f * static_cast<float>(i);
    const float z = (i % 3 - 1) * 1.5f;
    const float tall = 6.0f + static_cast<float>((i * 7) % 4);
    kit.add("cylinder", {x, 1.0f, z}, {0.5f, 2.0f, 0.5f}, kBark);
    // The centre lies half the cone's height above 2.0, which puts its base on top of the trunk.
    kit.add("cone", {x, 2.0f + tall * 0.5f, z}, {3.4f, tall, 3.4f}, i % 2 ? kLeaves : kDarkLeaves);
  }
  return kit.mesh;
}

// Nine posts run from x = -10 to 10, and the 20-long rails end at the centres of the outer two.
ShapeMesh fence() {
  Kit kit;
  for (int i = 0; i <= 8; ++i)
    kit.add("cube", {-10.0f + 2.5f * static_cast<float>(i), 0.6f, 0}, {0.15f, 1.2f, 0.15f}, kWood);
  kit.add("cube", {0, 0.9f, 0}, {20.0f, 0.12f, 0.06f}, kWood);
  kit.add("cube", {0, 0.45f, 0}, {20.0f, 0.12f, 0.06f}, kWood);
  return kit.mesh;
}

ShapeMesh crates() {
  Kit kit;
  kit.add("cube", {0, 0.5f, 0}, glm::vec3(1.0f), kWood);
  kit.add("cube", {1.1f, 0.45f, 0.2f}, glm::vec3(0.9f), kDarkWood, {0, 20, 0});
  // Rests on the larger crate: that one's top is at 1.0, and half of 0.8 more gives 1.4.
  kit.add("cube", {0.5f, 1.4f, 0.1f}, glm::vec3(0.8f), kWood, {0, -10, 0});
  return kit.mesh;
}

ShapeMesh coin() {
  Kit kit;
  kit.add("cylinder", {0, 0, 0}, {1.0f, 0.2f, 1.0f}, kPlain, {90, 0, 0});
  // Thicker than the outer disc (0.26 against 0.2), so the centre shows 0.03 proud on both faces.
  kit.add("cylinder", {0, 0, 0}, {0.6f, 0.26f, 0.6f}, {0.85f, 0.7f, 0.3f, 0.0f}, {90, 0, 0});
  return kit.mesh;
}

// Widths grow from tyre 0.9 to rim 0.96 to spokes 1.0, so each layer shows outside the last. Three
// bars through the centre, 60 degrees apart, look like six spokes.
ShapeMesh tyre() {
  Kit kit;
  kit.add("wheel", {0, 0, 0}, {0.9f, 1.0f, 1.0f}, kTyre);
  kit.add("wheel", {0, 0, 0}, {0.96f, 0.62f, 0.62f}, kRim);
  // Spokes across the hub on both faces, so the wheel's turning shows.
  for (float angle : {0.0f, 60.0f, 120.0f})
    kit.add("cube", {0, 0, 0}, {1.0f, 0.1f, 0.58f}, kTyre, {angle, 0, 0});
  return kit.mesh;
}

}  // namespace

// Builds a fresh mesh on each call for the caller to own; names must match exactly, and an unknown
// one gives nullopt.
std::optional<ShapeMesh> assetMesh(std::string_view name) {
  if (name == "arrow") return arrow();
  if (name == "lamp") {
    Kit kit;
    kit.add("cube", {0, 0, 0}, {0.3f, 0.14f, 0.06f}, kGlowing);
    return kit.mesh;
  }
  if (name == "sign") return sign();
  if (name == "hood") return hood();
  if (name == "tree-line") return treeLine();
  if (name == "fence") return fence();
  if (name == "crates") return crates();
  if (name == "coin") return coin();
  if (name == "tyre") return tyre();
  return std::nullopt;
}

}  // namespace engine
