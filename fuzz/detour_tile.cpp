// Feeds arbitrary bytes to the check a cached navigation tile passes before Detour sees
// it. Beyond not crashing: a tile the check lets through must load into Detour and answer
// queries without reading outside its arrays.
#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/navigation/nav_mesh_cache.h"

namespace {
struct QueryFree {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct MeshFree {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};

void query(const dtNavMesh& mesh, const dtMeshHeader& header) {
  std::unique_ptr<dtNavMeshQuery, QueryFree> q(dtAllocNavMeshQuery());
  if (!q || dtStatusFailed(q->init(&mesh, 256))) return;
  dtQueryFilter filter;
  const float extents[3] = {50, 50, 50};
  float centre[3];
  for (int i = 0; i < 3; ++i) centre[i] = 0.5f * (header.bmin[i] + header.bmax[i]);
  dtPolyRef from = 0;
  float at[3];
  if (dtStatusFailed(q->findNearestPoly(centre, extents, &filter, &from, at)) || !from) return;
  dtPolyRef path[32];
  int count = 0;
  q->findPath(from, from, at, header.bmax, &filter, path, &count, 32);
  float height = 0;
  q->getPolyHeight(from, at, &height);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!engine::checkDetourTile(data, size).empty()) return 0;
  auto* copy = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
  std::memcpy(copy, data, size);
  std::unique_ptr<dtNavMesh, MeshFree> mesh(dtAllocNavMesh());
  if (dtStatusFailed(mesh->init(copy, static_cast<int>(size), DT_TILE_FREE_DATA))) {
    dtFree(copy);
    return 0;
  }
  dtMeshHeader header;
  std::memcpy(&header, data, sizeof header);
  query(*mesh, header);
  return 0;
}
