// The shapes the scenes name: each fits the unit box, its triangles index real vertices
// and its normals point out of the shape.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/shape_mesh.h"

namespace {

TEST(ShapeMeshTest, EveryNamedShapeFitsTheUnitBoxWithOutwardNormals) {
  for (const char* name :
       {"cube", "sphere", "capsule", "cylinder", "cone", "wheel", "plane", "quad"}) {
    SCOPED_TRACE(name);
    std::optional<engine::ShapeMesh> mesh = engine::shapeMesh(name);
    ASSERT_TRUE(mesh);
    ASSERT_FALSE(mesh->indices.empty());
    EXPECT_EQ(mesh->indices.size() % 3, 0u);
    for (std::uint32_t index : mesh->indices) ASSERT_LT(index, mesh->vertices.size());
    glm::vec3 low(1e9f), high(-1e9f);
    for (const engine::ShapeVertex& v : mesh->vertices) {
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
      // Away from the centre: true of every convex shape around its origin (the plane's
      // points lie in it, so its normal is only checked to be up).
      if (std::string(name) == "plane" || std::string(name) == "quad") {
        EXPECT_GT(v.normal.y, 0.99f);
      } else if (glm::length(v.position) > 1e-4f) {
        EXPECT_GE(glm::dot(v.normal, v.position), -1e-4f) << v.position.x << " " << v.position.y;
      }
    }
    EXPECT_GE(low.x, -0.5f - 1e-5f);
    EXPECT_LE(high.x, 0.5f + 1e-5f);
    EXPECT_GE(low.y, -0.5f - 1e-5f);
    EXPECT_LE(high.y, 0.5f + 1e-5f);
    EXPECT_GE(low.z, -0.5f - 1e-5f);
    EXPECT_LE(high.z, 0.5f + 1e-5f);
    EXPECT_NEAR(high.x - low.x, 1.0f, 1e-4f);  // the whole box across, so scale is size
  }
}

TEST(ShapeMeshTest, NamedModelsAreWholeAndTheScaledOnesFitTheUnitBox) {
  for (const char* name :
       {"arrow", "lamp", "sign", "hood", "tree-line", "fence", "crates", "coin", "tyre"}) {
    SCOPED_TRACE(name);
    std::optional<engine::ShapeMesh> mesh = engine::assetMesh(name);
    ASSERT_TRUE(mesh);
    ASSERT_FALSE(mesh->indices.empty());
    EXPECT_EQ(mesh->indices.size() % 3, 0u);
    for (std::uint32_t index : mesh->indices) ASSERT_LT(index, mesh->vertices.size());
    for (const engine::ShapeVertex& v : mesh->vertices)
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
  }
  // Scaled like the simple shapes: the object's scale is their size.
  for (const char* name : {"coin", "tyre"}) {
    const auto [low, high] = engine::meshExtent(*engine::assetMesh(name));
    EXPECT_GE(glm::min(low.x, glm::min(low.y, low.z)), -0.5f - 1e-5f) << name;
    EXPECT_LE(glm::max(high.x, glm::max(high.y, high.z)), 0.5f + 1e-5f) << name;
  }
  EXPECT_FALSE(engine::assetMesh("cube"));  // the simple shapes are not models
}

TEST(ShapeMeshTest, AnUnknownNameHasNoShape) {
  EXPECT_FALSE(engine::shapeMesh("teapot"));
  EXPECT_FALSE(engine::shapeMesh(""));
}

TEST(ShapeMeshTest, TerrainKeepsItsTrianglesSkipsBadOnesAndFacesUp) {
  engine::TriangleMesh terrain =
      engine::heightfieldMesh(3, 3, 2.0f, [](float x, float z) { return 0.1f * x + 0.05f * z; });
  const std::size_t good = terrain.indices.size();
  terrain.indices.insert(terrain.indices.end(), {0, 1, 999});  // an index out of range
  terrain.indices.push_back(0);                                // and a stray one
  engine::ShapeMesh mesh = engine::meshFromTriangles(terrain);
  EXPECT_EQ(mesh.indices.size(), good);
  ASSERT_EQ(mesh.vertices.size(), terrain.vertices.size());
  for (const engine::ShapeVertex& v : mesh.vertices) EXPECT_GT(v.normal.y, 0.9f);
}

}  // namespace
