// Path queries on a navigation mesh of about a thousand polygons: a 120 x 120 floor
// studded with a 15 x 15 grid of turned crates. One query runs corner to far corner,
// across everything; the other cycles through fixed random pairs of points.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_source.h"
#include "platform/testkit/world.h"

namespace {

constexpr int kCratesPerSide = 15;

struct Field {
  engine::testkit::World world;
  engine::NavMesh* mesh = nullptr;

  Field() {
    engine::Scene& scene = world.scene();
    scene.createObject("Floor").addComponent<engine::NavMeshSource>(
        engine::NavGeometry::plane(120, 120));
    float spacing = 120.0f / kCratesPerSide;
    for (int i = 0; i < kCratesPerSide; ++i) {
      for (int j = 0; j < kCratesPerSide; ++j) {
        auto& crate = scene.createObject("Crate");
        crate.transform().setPosition({-60 + spacing * (i + 0.5f), 1, -60 + spacing * (j + 0.5f)});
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

void BM_PathBetweenRandomPoints(benchmark::State& state) {
  Field field;
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-58, 58);
  std::vector<std::pair<glm::vec3, glm::vec3>> pairs;
  for (int i = 0; i < 64; ++i) {
    pairs.emplace_back(glm::vec3{coordinate(random), 0, coordinate(random)},
                       glm::vec3{coordinate(random), 0, coordinate(random)});
  }
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& [from, to] = pairs[next++ % pairs.size()];
    benchmark::DoNotOptimize(field.mesh->calculatePath(from, to));
  }
  report(state, *field.mesh);
}
BENCHMARK(BM_PathBetweenRandomPoints)->Unit(benchmark::kMicrosecond);

}  // namespace
