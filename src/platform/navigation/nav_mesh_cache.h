#pragma once
// Baked navigation meshes kept between runs, so a scene whose geometry has not changed
// loads its mesh instead of baking it again. A cached file is outside data: one that is
// unreadable, truncated, of another key or not well-formed Detour tile data is refused
// with a warning, and the caller bakes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/navigation/nav_mesh_bake.h"
#include "platform/navigation/nav_mesh_settings.h"

class dtNavMesh;

namespace engine {

// Where a mesh is kept: <directory>/nav-<name>-<key in hex>.bin. An empty directory
// keeps nothing.
struct NavMeshCacheSlot {
  std::filesystem::path directory;
  std::string name;

  bool enabled() const { return !directory.empty(); }
};

// The key of a bake: it changes with any vertex, index, carve or setting, and with the
// cache format and Detour's data version.
std::uint64_t navBakeKey(const NavBakeInput& input, const NavMeshSettings& settings);

std::filesystem::path navCacheFile(const NavMeshCacheSlot& slot, std::uint64_t key);

// The mesh cached under key, or nullopt: silently when there is no file, with a
// refuseData warning when there is one that cannot be trusted.
std::optional<NavBakeResult> loadCachedNavMesh(const NavMeshCacheSlot& slot, std::uint64_t key);

// Keeps a freshly baked single-tile mesh under key and removes the files of other keys
// of the same name. A file that cannot be written is a warning; the mesh stays in use.
void storeCachedNavMesh(const NavMeshCacheSlot& slot, std::uint64_t key, const dtNavMesh& mesh,
                        int polygonCount);

// Why bytes are not a Detour tile this code base would have written (empty when they
// are): sizes, header, and every index inside its array.
std::string checkDetourTile(const unsigned char* data, std::size_t size);

}  // namespace engine
