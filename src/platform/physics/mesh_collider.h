#pragma once
#include <memory>

#include "platform/physics/collider.h"
#include "platform/physics/triangle_mesh.h"

namespace engine {

namespace detail {
struct MeshData;
}

// Static triangle geometry: terrain, roads, rocks. Always static scenery, also under a
// Rigidbody (a warning says so). A mesh without triangles collides with nothing.
class MeshCollider : public Collider {
 public:
  // Throws std::invalid_argument when an index is out of range or the index count is not
  // a multiple of three.
  explicit MeshCollider(TriangleMesh mesh);
  ~MeshCollider() override;

  const TriangleMesh& mesh() const;

  std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;
  bool isStaticOnly() const override { return true; }

 private:
  std::shared_ptr<const detail::MeshData> data_;
};

}  // namespace engine
