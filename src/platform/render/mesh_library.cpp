/*
 * Finds or builds the meshes to draw and keeps them for later frames. Named shapes are cached
 * whole, while custom meshes and ground colliders are cut into square tiles on the XZ plane, each
 * with its own extent. The triangles stay in main memory until gpu() is first asked for an entry
 * and uploads them. forgetGone() drops the tiles of meshes and colliders that no longer exist;
 * named shapes stay.
 */
#include "platform/render/mesh_library.h"

#include <algorithm>
#include <cmath>

#include "platform/core/debug.h"
#include "platform/physics/mesh_collider.h"

namespace engine {
namespace {

MeshLibrary::Entry entryOf(ShapeMesh mesh) {
  MeshLibrary::Entry entry;
  // The extent is measured before the mesh is moved away; it stays in the entry after gpu() has
  // dropped the triangles.
  std::tie(entry.low, entry.high) = meshExtent(mesh);
  entry.triangles = std::move(mesh);
  return entry;
}

// The triangles by the tile their middle falls in, each tile with its own vertices.
MeshLibrary::Tiles tilesOf(const ShapeMesh& mesh) {
  std::map<std::pair<int, int>, ShapeMesh> byTile;
  std::map<std::pair<int, int>, std::map<std::uint32_t, std::uint32_t>> renumbered;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec3 middle =
        (mesh.vertices[mesh.indices[i]].position + mesh.vertices[mesh.indices[i + 1]].position +
         mesh.vertices[mesh.indices[i + 2]].position) /
        3.0f;
    // floor() keeps the tiles even around zero: half a tile to the left gives -1, where a plain
    // cast would give 0 and merge it with the tile on the right.
    const std::pair<int, int> tile{static_cast<int>(std::floor(middle.x / MeshLibrary::kTileSize)),
                                   static_cast<int>(std::floor(middle.z / MeshLibrary::kTileSize))};
    ShapeMesh& into = byTile[tile];
    auto& numbers = renumbered[tile];
    for (std::size_t k = i; k < i + 3; ++k) {
      const std::uint32_t from = mesh.indices[k];
      // A vertex is copied to a tile once and reused after that. Triangles 0 1 2 and 2 1 3 in one
      // tile give four vertices, not six. A vertex shared across a border is copied into both
      // tiles.
      auto [at, added] =
          numbers.try_emplace(from, static_cast<std::uint32_t>(into.vertices.size()));
      if (added) into.vertices.push_back(mesh.vertices[from]);
      into.indices.push_back(at->second);
    }
  }
  MeshLibrary::Tiles tiles;
  tiles.reserve(byTile.size());
  for (auto& [key, tile] : byTile) tiles.push_back(entryOf(std::move(tile)));
  return tiles;
}

}  // namespace

MeshLibrary::MeshLibrary() = default;
MeshLibrary::~MeshLibrary() = default;

// Looks in the cache, then among the built-in shapes, then among the assets, and falls back to the
// cube. The result is stored under the name asked for, so even an unknown name is resolved once.
MeshLibrary::Entry& MeshLibrary::shape(std::string_view name) {
  if (auto found = shapes_.find(name); found != shapes_.end()) return found->second;
  std::optional<ShapeMesh> mesh = shapeMesh(name);
  if (!mesh) mesh = assetMesh(name);
  if (!mesh) {
    if (std::find(unknown_.begin(), unknown_.end(), name) == unknown_.end()) {
      unknown_.emplace_back(name);
      Debug::logWarning("SceneRenderer: no shape named '" + std::string(name) +
                        "'; drawn as a cube");
    }
    mesh = shapeMesh("cube");
  }
  return shapes_.emplace(std::string(name), entryOf(std::move(*mesh))).first->second;
}

MeshLibrary::Tiles& MeshLibrary::custom(const std::shared_ptr<const TriangleMesh>& mesh) {
  auto found = customs_.find(mesh.get());
  // The same address may be a new mesh once the old one is gone.
  if (found != customs_.end() && found->second.source.lock() == mesh) return found->second.tiles;
  // emplace() does not overwrite an existing key, so the stale entry has to go first.
  if (found != customs_.end()) customs_.erase(found);
  return customs_.emplace(mesh.get(), Custom{mesh, tilesOf(meshFromTriangles(*mesh))})
      .first->second.tiles;
}

MeshLibrary::Tiles& MeshLibrary::ground(MeshCollider& collider) {
  auto found = grounds_.find(&collider);
  // The key is only an address, so the stored reference must also still point to this collider
  // before its tiles are reused.
  if (found != grounds_.end() && found->second.source.get() == &collider)
    return found->second.tiles;
  if (found != grounds_.end()) grounds_.erase(found);
  return grounds_
      .emplace(&collider,
               Ground{Ref<MeshCollider>(&collider), tilesOf(meshFromTriangles(collider.mesh()))})
      .first->second.tiles;
}

// Uploads on first use and then frees the triangles in main memory, so code that needs them must
// read them before this call.
const GpuMesh& MeshLibrary::gpu(Entry& entry) {
  if (!entry.gpu) {
    entry.gpu = std::make_unique<GpuMesh>(entry.triangles);
    entry.triangles = {};
  }
  return *entry.gpu;
}

// Erasing an entry also deletes the GL buffers of its uploaded tiles, so the GL context must be
// current here.
void MeshLibrary::forgetGone() {
  std::erase_if(customs_, [](const auto& custom) { return custom.second.source.expired(); });
  std::erase_if(grounds_, [](const auto& ground) { return !ground.second.source; });
}

}  // namespace engine
