#include "platform/physics/mesh_collider.h"

#include <stdexcept>
#include <string>

#include "platform/physics/detail/bullet.h"

namespace engine {

namespace detail {

// The triangles and the bounding-volume tree Bullet builds over them, shared by every
// scaled shape made from one collider.
struct MeshData {
  TriangleMesh mesh;
  std::unique_ptr<btTriangleIndexVertexArray> array;
  std::unique_ptr<btBvhTriangleMeshShape> tree;
};

}  // namespace detail

namespace {

void validate(const TriangleMesh& mesh) {
  if (mesh.indices.size() % 3 != 0) {
    throw std::invalid_argument("MeshCollider: " + std::to_string(mesh.indices.size()) +
                                " indices is not a whole number of triangles");
  }
  for (std::uint32_t index : mesh.indices) {
    if (index >= mesh.vertices.size()) {
      throw std::invalid_argument("MeshCollider: index " + std::to_string(index) + " beyond " +
                                  std::to_string(mesh.vertices.size()) + " vertices");
    }
  }
}

// Keeps the shared tree alive for as long as Bullet uses the scaled view of it.
class ScaledMesh final : public btScaledBvhTriangleMeshShape {
 public:
  ScaledMesh(std::shared_ptr<const detail::MeshData> data, glm::vec3 scale)
      : btScaledBvhTriangleMeshShape(data->tree.get(), detail::toBt(scale)),
        data_(std::move(data)) {}

 private:
  std::shared_ptr<const detail::MeshData> data_;
};

}  // namespace

MeshCollider::MeshCollider(TriangleMesh mesh) : Collider({}) {
  validate(mesh);
  auto data = std::make_shared<detail::MeshData>();
  data->mesh = std::move(mesh);
  TriangleMesh& m = data->mesh;
  if (!m.indices.empty()) {
    // Bullet reads the indices as ints; they are below 2^31 in any mesh we can hold.
    data->array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(m.triangleCount()), reinterpret_cast<int*>(m.indices.data()),
        static_cast<int>(3 * sizeof(std::uint32_t)), static_cast<int>(m.vertices.size()),
        &m.vertices[0].x, static_cast<int>(sizeof(glm::vec3)));
    data->tree = std::make_unique<btBvhTriangleMeshShape>(data->array.get(), true, true);
  }
  data_ = std::move(data);
}

MeshCollider::~MeshCollider() = default;

const TriangleMesh& MeshCollider::mesh() const { return data_->mesh; }

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(glm::vec3 scale) const {
  if (!data_->tree) return nullptr;
  return std::make_unique<ScaledMesh>(data_, scale);
}

}  // namespace engine
