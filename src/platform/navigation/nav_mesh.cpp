/*
 * Keeps a Detour mesh, its query object and a NavGraph made from it, and answers route and
 * movement questions from them. Changes to sources, settings or cache only set dirty_; the next
 * question goes through ready(), which bakes, so several edits in a row cost one bake. A route
 * runs from nearest() through findCorridor(), which searches the graph, to corners(), where Detour
 * straightens the polygon list.
 */
#include "platform/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh_source.h"

namespace engine {

// References pass between Detour and this code without conversion, also as whole arrays, so the
// types must be identical.
static_assert(std::is_same_v<dtPolyRef, NavPolyRef>, "NavPolyRef must match Detour's polygon ref");

namespace {
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxCorners = 1024;
constexpr int kMaxVisited = 32;

// Detour takes points as three floats in a row, which is how glm lays out a vec3.
const float* raw(const glm::vec3& v) { return &v.x; }
}  // namespace

void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMesh::NavMesh() : filter_(std::make_unique<dtQueryFilter>()) {}

// Defined here because destroying filter_ needs the full dtQueryFilter type, which the header only
// declares.
NavMesh::~NavMesh() = default;

NavMesh& NavMesh::get() { return Engine::require().system<NavMesh>(); }

void NavMesh::setSettings(const NavMeshSettings& settings) {
  settings_ = settings;
  dirty_ = true;
}

void NavMesh::setCache(NavMeshCacheSlot cache) {
  cache_ = std::move(cache);
  dirty_ = true;
}

NavBakeResult NavMesh::bakeOrLoad(const NavBakeInput& input) {
  // The key is made from both the geometry and the settings, and that work is skipped while the
  // cache is off.
  const std::uint64_t key = cache_.enabled() ? navBakeKey(input, settings_) : 0;
  if (std::optional<NavBakeResult> cached = loadCachedNavMesh(cache_, key)) {
    return std::move(*cached);
  }
  ++bakes_;
  NavBakeResult baked = bakeNavMesh(input, settings_);
  // A failed bake is not stored, so the same input is baked again on the next build.
  if (baked.mesh) storeCachedNavMesh(cache_, key, *baked.mesh, baked.polygonCount);
  return baked;
}

bool NavMesh::build() {
  // Cleared before the work, so a failed build is not repeated by every later query; it waits for
  // the next change or an explicit build().
  dirty_ = false;
  ++generation_;
  // The query holds a pointer to the mesh, so it has to go first.
  query_.reset();
  mesh_.reset();
  polygonCount_ = 0;
  graph_ = NavGraph();
  NavBakeResult baked = bakeOrLoad(gather());
  if (!baked.mesh) {
    Debug::logWarning("NavMesh: no navigation mesh, " + baked.error);
    return false;
  }
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(baked.mesh.get(), kMaxSearchNodes))) {
    Debug::logWarning("NavMesh: no navigation mesh, the query could not be set up");
    return false;
  }
  // Must come before the move below, which empties baked.mesh.
  graph_ = NavGraph(*baked.mesh);
  mesh_ = std::move(baked.mesh);
  query_ = std::move(query);
  polygonCount_ = baked.polygonCount;
  return true;
}

bool NavMesh::ready() {
  if (dirty_) build();
  return query_ != nullptr;
}

bool NavMesh::isBuilt() { return ready(); }

int NavMesh::polygonCount() {
  ready();
  return polygonCount_;
}

std::uint64_t NavMesh::generation() {
  ready();
  // Read after ready(): with a change pending at generation 4, the caller gets 5 and knows its
  // references are old.
  return generation_;
}

NavBakeInput NavMesh::gather() const {
  NavBakeInput input;
  for (const NavMeshSource* source : sources_) {
    // Taken before this source's vertices are appended. If 8 vertices are already there, the
    // source's index 2 becomes 10. This relies on worldVertices() keeping the order of the
    // geometry's own vertices.
    auto base = static_cast<int>(input.vertices.size());
    std::vector<glm::vec3> world = source->worldVertices();
    auto& indices = source->isObstacle() ? input.obstacleIndices : input.walkableIndices;
    for (int index : source->geometry().indices) indices.push_back(base + index);
    input.vertices.insert(input.vertices.end(), world.begin(), world.end());
    // An obstacle goes in twice, as triangles and as a carve; world can be moved only now that its
    // points have been copied.
    if (source->isObstacle()) input.carves.push_back(std::move(world));
  }
  return input;
}

NavLocation NavMesh::nearest(glm::vec3 position, glm::vec3 halfExtents) {
  if (!ready()) return {};
  NavLocation found;
  glm::vec3 point{0.0f};
  if (dtStatusFailed(query_->findNearestPoly(raw(position), raw(halfExtents), filter_.get(),
                                             &found.poly, &point.x))) {
    return {};
  }
  // Detour can succeed and still find nothing, leaving poly 0; the location then stays empty.
  if (found.poly) found.point = point;
  return found;
}

NavMeshPath NavMesh::calculatePath(glm::vec3 from, glm::vec3 to, glm::vec3 halfExtents) {
  NavMeshPath path;
  NavLocation start = nearest(from, halfExtents);
  NavLocation end = nearest(to, halfExtents);
  if (!start || !end) return path;
  bool partial = false;
  std::vector<NavPolyRef> corridor = findCorridor(start, end, partial);
  if (corridor.empty()) return path;
  path.corners = corners(start.point, end.point, corridor, kMaxCorners);
  path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  return path;
}

std::vector<NavPolyRef> NavMesh::findCorridor(const NavLocation& from, const NavLocation& to,
                                              bool& partial) {
  partial = false;
  if (!ready() || !from || !to) return {};
  return graph_.findCorridor(from, to, partial);
}

std::vector<glm::vec3> NavMesh::corners(glm::vec3 from, glm::vec3 to,
                                        const std::vector<NavPolyRef>& corridor, int maxCorners) {
  if (!ready() || corridor.empty() || maxCorners <= 0) return {};
  // A partial corridor cannot reach `to`: aim at its closest point in the last polygon.
  glm::vec3 end = to;
  // A target already above the last polygon comes back unchanged, so a complete corridor still
  // ends at `to`.
  query_->closestPointOnPolyBoundary(corridor.back(), raw(to), &end.x);
  // A straight path has at most one corner per portal, plus its two ends.
  maxCorners = std::min(maxCorners, static_cast<int>(corridor.size()) + 2);
  std::vector<glm::vec3> points(static_cast<std::size_t>(maxCorners));
  int count = 0;
  if (dtStatusFailed(query_->findStraightPath(raw(from), raw(end), corridor.data(),
                                              static_cast<int>(corridor.size()), &points[0].x,
                                              nullptr, nullptr, &count, maxCorners))) {
    return {};
  }
  points.resize(static_cast<std::size_t>(count));
  return points;
}

NavLocation NavMesh::moveAlongSurface(const NavLocation& from, glm::vec3 target,
                                      std::vector<NavPolyRef>& visited) {
  visited.clear();
  if (!ready() || !from) return {};
  NavPolyRef buffer[kMaxVisited];
  int count = 0;
  glm::vec3 result{0.0f};
  if (dtStatusFailed(query_->moveAlongSurface(from.poly, raw(from.point), raw(target),
                                              filter_.get(), &result.x, buffer, &count,
                                              kMaxVisited)) ||
      count == 0) {
    return {};
  }
  visited.assign(buffer, buffer + count);
  NavLocation reached{buffer[count - 1], result};
  // Detour's move leaves the height of its result off the surface, so it is looked up on the
  // polygon reached.
  reached.point.y = surfaceHeight(reached.poly, reached.point);
  return reached;
}

float NavMesh::surfaceHeight(NavPolyRef poly, glm::vec3 point) const {
  float height = point.y;
  // Without a height from the polygon, the point keeps the one it came with.
  if (dtStatusFailed(query_->getPolyHeight(poly, raw(point), &height))) return point.y;
  return height;
}

bool NavMesh::isValid(NavPolyRef poly) {
  // ready() comes first since it may rebake, and mesh_ exists only when it answers true.
  return ready() && poly != 0 && mesh_->isValidPolyRef(poly);
}

void NavMesh::addSource(NavMeshSource& source) {
  // A second registration is ignored; it would put the same triangles into the bake twice.
  if (std::find(sources_.begin(), sources_.end(), &source) != sources_.end()) return;
  sources_.push_back(&source);
  dirty_ = true;
}

void NavMesh::removeSource(NavMeshSource& source) {
  auto it = std::find(sources_.begin(), sources_.end(), &source);
  if (it == sources_.end()) return;
  sources_.erase(it);
  // Reached only when a source really left, so removing an unknown one causes no rebake.
  dirty_ = true;
}

}  // namespace engine
