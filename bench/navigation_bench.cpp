// Path queries on a navigation mesh of about a thousand polygons: a 120 x 120 floor
// studded with a 15 x 15 grid of turned crates. One query runs corner to far corner,
// across everything; the other cycles through fixed random pairs of points. The polygon
// search alone is timed twice on the same queries: ours, and Detour's own findPath on a
// mesh baked from the same input.
#include <benchmark/benchmark.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_bake.h"
#include "platform/navigation/nav_mesh_source.h"
#include "platform/testkit/world.h"

namespace {

// Builds the same field for each benchmark, then times either whole path queries or the polygon
// search by itself. The two search benchmarks take their end points from searchQueries and resolve
// them to polygons before the timed loop, so a given argument asks both for the same routes. The
// Detour one also merges the scene's sources into a mesh of its own and reports an error when its
// polygon count differs from the field's. Both report the average corridor length, which shows
// whether the two timings cover comparable paths.
constexpr int kCratesPerSide = 15;

struct Field {
  engine::testkit::World world;
  engine::NavMesh* mesh = nullptr;

  Field() {
    engine::Scene& scene = world.scene();
    scene.createObject("Floor").addComponent<engine::NavMeshSource>(
        engine::NavGeometry::plane(120, 120));
    // With 15 crates a side the spacing is 8, so centres run from -60 + 8 * 0.5 = -56 to -60 + 8 *
    // 14.5 = 56 on both axes.
    float spacing = 120.0f / kCratesPerSide;
    for (int i = 0; i < kCratesPerSide; ++i) {
      for (int j = 0; j < kCratesPerSide; ++j) {
        auto& crate = scene.createObject("Crate");
        crate.transform().setPosition({-60 + spacing * (i + 0.5f), 1, -60 + spacing * (j + 0.5f)});
        // Each crate is turned 17 degrees further than the one before: i = 1, j = 2 is crate 17,
        // at 289 degrees.
        crate.transform().setEulerAngles(
            {0, 17.0f * static_cast<float>(i * kCratesPerSide + j), 0});
        crate.addComponent<engine::NavMeshSource>(glm::vec3{2, 2, 2}, glm::vec3{}, true);
      }
    }
    mesh = &engine::NavMesh::get();
    mesh->build();
  }
};

void report(benchmark::State& state, engine::NavMesh& mesh) {
  state.counters["polygons"] = mesh.polygonCount();
}

void BM_PathAcrossTheField(benchmark::State& state) {
  Field field;
  std::size_t corners = 0;
  for (auto _ : state) {
    engine::NavMeshPath path = field.mesh->calculatePath({-58, 0, -58}, {58, 0, 58});
    corners = path.corners.size();
    benchmark::DoNotOptimize(path);
  }
  if (corners == 0) state.SkipWithError("no path");
  report(state, *field.mesh);
}
BENCHMARK(BM_PathAcrossTheField)->Unit(benchmark::kMicrosecond);

std::vector<std::pair<glm::vec3, glm::vec3>> randomPairs() {
  // The fixed seed makes each call in a build return the same 64 pairs, which the comparison
  // between the two searches relies on.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-58, 58);
  std::vector<std::pair<glm::vec3, glm::vec3>> pairs;
  for (int i = 0; i < 64; ++i) {
    pairs.emplace_back(glm::vec3{coordinate(random), 0, coordinate(random)},
                       glm::vec3{coordinate(random), 0, coordinate(random)});
  }
  return pairs;
}

// The queries of the search benchmarks: argument 0 is corner to corner, 1 the random pairs.
std::vector<std::pair<glm::vec3, glm::vec3>> searchQueries(std::int64_t which) {
  if (which == 0) return {{glm::vec3{-58, 0, -58}, glm::vec3{58, 0, 58}}};
  return randomPairs();
}

void BM_PathBetweenRandomPoints(benchmark::State& state) {
  Field field;
  std::vector<std::pair<glm::vec3, glm::vec3>> pairs = randomPairs();
  std::size_t next = 0;
  for (auto _ : state) {
    // The index wraps, so query 64 is pair 0 again.
    const auto& [from, to] = pairs[next++ % pairs.size()];
    benchmark::DoNotOptimize(field.mesh->calculatePath(from, to));
  }
  report(state, *field.mesh);
}
BENCHMARK(BM_PathBetweenRandomPoints)->Unit(benchmark::kMicrosecond);

// Detour reads these as half sizes: the box searched around a point is 4 wide, 8 high and 4 deep.
// Both searches use them, so they snap points within the same reach.
constexpr glm::vec3 kExtents{2, 4, 2};

// Our polygon search (NavMesh::findCorridor) from and to the points' nearest polygons.
void BM_SearchOurs(benchmark::State& state) {
  Field field;
  std::vector<std::pair<engine::NavLocation, engine::NavLocation>> ends;
  for (const auto& [from, to] : searchQueries(state.range(0))) {
    ends.emplace_back(field.mesh->nearest(from, kExtents), field.mesh->nearest(to, kExtents));
  }
  std::size_t next = 0, polygons = 0;
  for (auto _ : state) {
    const auto& [from, to] = ends[next++ % ends.size()];
    bool partial = false;
    std::vector<engine::NavPolyRef> corridor = field.mesh->findCorridor(from, to, partial);
    polygons += corridor.size();
    benchmark::DoNotOptimize(corridor);
  }
  // The total is divided by the iterations: corridors of 40 and 60 polygons over two iterations
  // report 50.
  state.counters["polygons per path"] =
      benchmark::Counter(static_cast<double>(polygons), benchmark::Counter::kAvgIterations);
  report(state, *field.mesh);
}
BENCHMARK(BM_SearchOurs)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Detour allocates the query with its own allocator, so it has to go back through Detour's free
// function, not delete.
struct QueryDeleter {
  void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

// Detour's findPath on a mesh baked from the same sources with the same settings.
void BM_SearchDetour(benchmark::State& state) {
  Field field;
  engine::NavBakeInput input;
  for (const engine::NavMeshSource* source : engine::findObjectsOfType<engine::NavMeshSource>()) {
    // Indices count from the source's own first vertex. Taken before this source's vertices are
    // appended, base shifts them into the merged array: after 4 earlier vertices, index 0 becomes
    // 4.
    auto base = static_cast<int>(input.vertices.size());
    std::vector<glm::vec3> world = source->worldVertices();
    auto& indices = source->isObstacle() ? input.obstacleIndices : input.walkableIndices;
    for (int index : source->geometry().indices) indices.push_back(base + index);
    input.vertices.insert(input.vertices.end(), world.begin(), world.end());
    // Moving the vertices out has to come last, since the insert above still reads them.
    if (source->isObstacle()) input.carves.push_back(std::move(world));
  }
  engine::NavBakeResult baked = engine::bakeNavMesh(input, field.mesh->settings());
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  // 4096 is the query's search node limit. The query keeps a plain pointer to the mesh, so baked
  // must outlive it; being declared later, the query is destroyed first.
  if (!baked.mesh || dtStatusFailed(query->init(baked.mesh.get(), 4096))) {
    state.SkipWithError("no Detour mesh");
    return;
  }
  // After this error the timed loop runs no iterations, so no time is reported for a different
  // mesh.
  if (baked.polygonCount != field.mesh->polygonCount()) state.SkipWithError("another mesh");
  dtQueryFilter filter;
  struct End {
    // Zero is Detour's null polygon, left here when nothing lies within the extents; findPath then
    // fails and adds no polygons to the total.
    dtPolyRef poly = 0;
    glm::vec3 point{0.0f};
  };
  // Detour takes points as three consecutive floats, hence the addresses of the x members.
  auto nearest = [&](glm::vec3 p) {
    End end;
    query->findNearestPoly(&p.x, &kExtents.x, &filter, &end.poly, &end.point.x);
    return end;
  };
  std::vector<std::pair<End, End>> ends;
  for (const auto& [from, to] : searchQueries(state.range(0))) {
    ends.emplace_back(nearest(from), nearest(to));
  }
  // Sized once, outside the timing; findPath cuts a corridor off at this length, far above the
  // mesh's polygon count.
  std::vector<dtPolyRef> path(4096);
  std::size_t next = 0, polygons = 0;
  for (auto _ : state) {
    const auto& [from, to] = ends[next++ % ends.size()];
    int count = 0;
    query->findPath(from.poly, to.poly, &from.point.x, &to.point.x, &filter, path.data(), &count,
                    static_cast<int>(path.size()));
    polygons += static_cast<std::size_t>(count);
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["polygons per path"] =
      benchmark::Counter(static_cast<double>(polygons), benchmark::Counter::kAvgIterations);
  report(state, *field.mesh);
}
BENCHMARK(BM_SearchDetour)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
