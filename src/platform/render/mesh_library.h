#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/shape_mesh.h"

namespace engine {

class MeshCollider;
struct TriangleMesh;

// Every mesh the renderer has met, by what it came from: a shape or model name, a
// scene's shared triangles (a MeshRenderer's custom mesh), a ground collider's triangles.
// Scene triangles come in tiles of the ground's plan, so the view skips the tiles it
// cannot see (a terrain is far too many triangles to send whole every frame).
// The triangles and bounds are made without a GPU; `gpu` uploads on first use and needs
// a current OpenGL context. Triangles whose owner is gone are forgotten by `forgetGone`.
class MeshLibrary {
 public:
  struct Entry {
    ShapeMesh triangles;  // emptied once uploaded
    glm::vec3 low{0.0f}, high{0.0f};
    std::unique_ptr<GpuMesh> gpu;
  };

  MeshLibrary();
  ~MeshLibrary();
  MeshLibrary(const MeshLibrary&) = delete;
  MeshLibrary& operator=(const MeshLibrary&) = delete;

  // A simple shape or named model; an unknown name warns once and is drawn as a cube.
  Entry& shape(std::string_view name);
  using Tiles = std::vector<Entry>;
  static constexpr float kTileSize = 48.0f;  // metres across, in the mesh's own space

  Tiles& custom(const std::shared_ptr<const TriangleMesh>& mesh);
  Tiles& ground(MeshCollider& collider);
  const GpuMesh& gpu(Entry& entry);
  void forgetGone();

 private:
  struct Custom {
    std::weak_ptr<const TriangleMesh> source;
    Tiles tiles;
  };
  struct Ground {
    Ref<MeshCollider> source;
    Tiles tiles;
  };

  std::map<std::string, Entry, std::less<>> shapes_;
  std::map<const TriangleMesh*, Custom> customs_;
  std::map<const MeshCollider*, Ground> grounds_;
  std::vector<std::string> unknown_;
};

}  // namespace engine
