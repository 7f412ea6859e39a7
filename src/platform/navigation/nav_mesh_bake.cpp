/*
 * Bakes triangles into a single-tile Detour mesh. Baker::run() goes through four stages, each
 * reading what the last left in the members: triangles become a voxel height field, that becomes a
 * compact field of open space cut into regions, the regions become polygons, and the polygons
 * become Detour data. A stage reports failure through a non-empty string, which stops the run and
 * reaches the caller as the result's error.
 */
#include "platform/navigation/nav_mesh_bake.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>

namespace engine {

void DetourMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace {

constexpr int kVertsPerPoly = 6;
// Detour's default query filter skips polygons whose flags are all zero, so walkable ones need at
// least one bit.
constexpr unsigned short kWalkFlag = 1;

template <class T, void (*Free)(T*)>
struct RecastFree {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield,
                                RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using Detail =
    std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

rcConfig makeConfig(const NavMeshSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlopeDegrees;
  // Rounding goes against the agent: height and radius up, step down. With cells 0.25 high, a
  // height of 1.9 is 7.6 cells and becomes 8, while a step of 0.6 is 2.4 cells and becomes 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.stepHeight / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  int minRegionCells = static_cast<int>(s.minRegionSize / s.cellSize);
  cfg.minRegionArea = minRegionCells * minRegionCells;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.detailSampleDist = s.cellSize * 6.0f;
  cfg.detailSampleMaxError = s.cellHeight;
  return cfg;
}

// Andrew's monotone chain over the XZ plane.
std::vector<glm::vec2> footprintHull(const std::vector<glm::vec3>& points) {
  std::vector<glm::vec2> p;
  for (const auto& v : points) p.emplace_back(v.x, v.z);
  // The y of these glm::vec2 values holds world z. The sort gives the chain its order and puts
  // duplicates side by side for std::unique.
  std::sort(p.begin(), p.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  p.erase(std::unique(p.begin(), p.end()), p.end());
  if (p.size() < 3) return {};
  auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<glm::vec2> hull(2 * p.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // The way back builds the other side of the hull. Starting lower at k + 1 protects the finished
  // first side from being popped.
  for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // The way back ends on the starting point, so the last entry repeats the first. A unit square
  // with a point inside reaches k = 5 and keeps 4 corners. Points all on one line leave two
  // entries, which the next line turns into an empty hull.
  hull.resize(k - 1);
  return hull.size() >= 3 ? hull : std::vector<glm::vec2>{};
}

void carve(rcContext& ctx, const std::vector<glm::vec3>& points, float below,
           rcCompactHeightfield& chf) {
  std::vector<glm::vec2> hull = footprintHull(points);
  if (hull.empty()) return;
  float minY = points.front().y;
  float maxY = points.front().y;
  for (const auto& v : points) {
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
  }
  std::vector<float> verts;
  for (glm::vec2 h : hull) verts.insert(verts.end(), {h.x, minY, h.y});
  // Reaches under the lowest point by the given margin, so an obstacle whose base floats just over
  // the floor still clears it: points from 0.2 to 1.5 with a margin of 0.4 carve from -0.2 to 1.5.
  rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(hull.size()), minY - below, maxY,
                       RC_NULL_AREA, chf);
}

class Baker {
 public:
  Baker(const NavBakeInput& input, const NavMeshSettings& settings)
      : in_(input), settings_(settings), cfg_(makeConfig(settings)) {
    for (const auto& v : in_.vertices) verts_.insert(verts_.end(), {v.x, v.y, v.z});
  }

  NavBakeResult run() {
    NavBakeResult result;
    result.error = rasterize();
    if (result.error.empty()) result.error = partition();
    if (result.error.empty()) result.error = polygonize();
    if (result.error.empty()) result.error = toDetour(result);
    return result;
  }

 private:
  int vertexCount() const { return static_cast<int>(in_.vertices.size()); }

  std::string rasterize() {
    if (in_.walkableIndices.empty()) return "there is no walkable geometry";
    rcCalcBounds(verts_.data(), vertexCount(), cfg_.bmin, cfg_.bmax);
    rcCalcGridSize(cfg_.bmin, cfg_.bmax, cfg_.cs, &cfg_.width, &cfg_.height);
    // Widened before multiplying, since 50000 x 50000 cells would overflow a 32-bit int. Testing
    // ahead of the allocation keeps an oversized field from being attempted.
    if (static_cast<long long>(cfg_.width) * cfg_.height > settings_.maxCells) {
      return "the walkable area needs " + std::to_string(cfg_.width) + " x " +
             std::to_string(cfg_.height) + " cells, more than the limit; raise the cell size";
    }
    hf_.reset(rcAllocHeightfield());
    if (!hf_ || !rcCreateHeightfield(&ctx_, *hf_, cfg_.width, cfg_.height, cfg_.bmin, cfg_.bmax,
                                     cfg_.cs, cfg_.ch)) {
      return "out of memory for the height field";
    }
    // Walkable first: where an obstacle's top meets the ground the later, solid span wins.
    if (!addTriangles(in_.walkableIndices, true) || !addTriangles(in_.obstacleIndices, false)) {
      return "rasterizing the triangles failed";
    }
    // This filter can make spans walkable, while the two after it only take that away, so it goes
    // first and its results are still tested for ledges and headroom.
    rcFilterLowHangingWalkableObstacles(&ctx_, cfg_.walkableClimb, *hf_);
    rcFilterLedgeSpans(&ctx_, cfg_.walkableHeight, cfg_.walkableClimb, *hf_);
    rcFilterWalkableLowHeightSpans(&ctx_, cfg_.walkableHeight, *hf_);
    return {};
  }

  bool addTriangles(const std::vector<int>& indices, bool walkable) {
    int count = static_cast<int>(indices.size() / 3);
    if (count == 0) return true;
    // Triangles start as RC_NULL_AREA, so obstacles and slopes that are too steep are still
    // rasterized as solid matter, just not marked walkable.
    std::vector<unsigned char> areas(static_cast<std::size_t>(count), RC_NULL_AREA);
    if (walkable) {
      rcMarkWalkableTriangles(&ctx_, cfg_.walkableSlopeAngle, verts_.data(), vertexCount(),
                              indices.data(), count, areas.data());
    }
    return rcRasterizeTriangles(&ctx_, verts_.data(), vertexCount(), indices.data(), areas.data(),
                                count, *hf_, cfg_.walkableClimb);
  }

  std::string partition() {
    chf_.reset(rcAllocCompactHeightfield());
    if (!chf_ ||
        !rcBuildCompactHeightfield(&ctx_, cfg_.walkableHeight, cfg_.walkableClimb, *hf_, *chf_)) {
      return "building the compact height field failed";
    }
    hf_.reset();
    // Carve before eroding, so agents keep their radius away from obstacles too.
    for (const auto& points : in_.carves) carve(ctx_, points, settings_.stepHeight, *chf_);
    // Erosion pulls walkable edges in by the agent's radius, so that the agent can later be
    // treated as a point. It changes the areas from which the distance field is computed, and the
    // regions are grown from that field, so the order is fixed.
    if (!rcErodeWalkableArea(&ctx_, cfg_.walkableRadius, *chf_) ||
        !rcBuildDistanceField(&ctx_, *chf_) ||
        !rcBuildRegions(&ctx_, *chf_, 0, cfg_.minRegionArea, cfg_.mergeRegionArea)) {
      return "partitioning the walkable area failed";
    }
    return {};
  }

  std::string polygonize() {
    cset_.reset(rcAllocContourSet());
    pmesh_.reset(rcAllocPolyMesh());
    dmesh_.reset(rcAllocPolyMeshDetail());
    if (!cset_ || !pmesh_ || !dmesh_) return "out of memory for the polygon mesh";
    if (!rcBuildContours(&ctx_, *chf_, cfg_.maxSimplificationError, cfg_.maxEdgeLen, *cset_) ||
        !rcBuildPolyMesh(&ctx_, *cset_, cfg_.maxVertsPerPoly, *pmesh_) ||
        !rcBuildPolyMeshDetail(&ctx_, *pmesh_, *chf_, cfg_.detailSampleDist,
                               cfg_.detailSampleMaxError, *dmesh_)) {
      return "building the polygon mesh failed";
    }
    // Detour would refuse either mesh without a reason, so both cases are caught here. 0xffff is
    // also Recast's mark for an unused index.
    if (pmesh_->npolys == 0) return "no walkable surface is left after erosion";
    if (pmesh_->nverts >= 0xffff) return "the polygon mesh has too many vertices";
    return {};
  }

  std::string toDetour(NavBakeResult& result) {
    std::vector<unsigned short> flags(static_cast<std::size_t>(pmesh_->npolys), 0);
    for (int i = 0; i < pmesh_->npolys; ++i) {
      if (pmesh_->areas[i] == RC_WALKABLE_AREA) flags[static_cast<std::size_t>(i)] = kWalkFlag;
    }
    dtNavMeshCreateParams params{};
    params.verts = pmesh_->verts;
    params.vertCount = pmesh_->nverts;
    params.polys = pmesh_->polys;
    params.polyAreas = pmesh_->areas;
    params.polyFlags = flags.data();
    params.polyCount = pmesh_->npolys;
    params.nvp = pmesh_->nvp;
    params.detailMeshes = dmesh_->meshes;
    params.detailVerts = dmesh_->verts;
    params.detailVertsCount = dmesh_->nverts;
    params.detailTris = dmesh_->tris;
    params.detailTriCount = dmesh_->ntris;
    // Detour takes these three in world units, unlike the cell counts in cfg_.
    params.walkableHeight = settings_.agentHeight;
    params.walkableRadius = settings_.agentRadius;
    params.walkableClimb = settings_.stepHeight;
    rcVcopy(params.bmin, pmesh_->bmin);
    rcVcopy(params.bmax, pmesh_->bmax);
    params.cs = cfg_.cs;
    params.ch = cfg_.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return "creating the Detour data failed";
    DetourMesh mesh(dtAllocNavMesh());
    // DT_TILE_FREE_DATA hands the buffer to the mesh only once init succeeds; until then it has to
    // be freed here.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
      dtFree(data);
      return "initialising the Detour mesh failed";
    }
    result.mesh = std::move(mesh);
    result.polygonCount = pmesh_->npolys;
    return {};
  }

  const NavBakeInput& in_;
  const NavMeshSettings& settings_;
  rcConfig cfg_;
  // Logging and timers are off, so the returned strings are the only report of a failure.
  rcContext ctx_{false};
  std::vector<float> verts_;
  Heightfield hf_;
  Compact chf_;
  Contours cset_;
  PolyMesh pmesh_;
  Detail dmesh_;
};

}  // namespace

NavBakeResult bakeNavMesh(const NavBakeInput& input, const NavMeshSettings& settings) {
  return Baker(input, settings).run();
}

}  // namespace engine
