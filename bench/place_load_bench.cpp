// Loading an environment scene as the game does once its navigation mesh is cached:
// laying out the land from data/places.json and the missions (terrain, roads, rivers,
// bridges, scenery), building the whole scene, and its first frame, in which the mesh is
// read from the cache file and the mission's markers are checked against it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "content/GameContent.h"
#include "content/environment/GroundArea.h"
#include "content/places/PlaceLayout.h"
#include "environment_boot.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/testkit/world.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace {

using game::MConstants;

class Loader {
 public:
  Loader()
      : content_(std::make_shared<const game::content::GameContent>(
            game::content::GameContent::embedded())) {
    bench::bootEnvironments(content_);
    MConstants::CurrentGameMode = game::GAME_MODES::LEVEL;
  }

  // The level's environment, built and through its first frame.
  void load(int level) {
    MConstants::CurrentLevelNumber = level;
    auto& record = game::PlayerDataController::Instance->playerData;
    record.LastUnlockedLevel = level;
    record.currentSelectLevel = level;
    engine::SceneManager::loadScene(MConstants::GetEnv() + 1);
    world_.step(0.02);
    world_.step(0.02);
  }
  void leave() {
    engine::SceneManager::loadScene(MConstants::MenuScene);
    world_.step(0.02);
  }
  int bakes() { return engine::NavMesh::get().bakeCount(); }

 private:
  engine::testkit::World world_;
  std::shared_ptr<const game::content::GameContent> content_;
};

// One load per environment (levels 1 to 3), in milliseconds: five runs of 15 loads each.
void eachEnvironmentLoad(benchmark::internal::Benchmark* load) {
  load->Arg(1)
      ->Arg(2)
      ->Arg(3)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(15)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

void BM_LoadEnvironmentWithCachedNavigation(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  Loader loader;
  loader.load(level);  // bakes once and keeps the mesh in the cache
  const int baked = loader.bakes();
  for (auto _ : state) {
    state.PauseTiming();
    loader.leave();
    state.ResumeTiming();
    loader.load(level);
  }
  if (loader.bakes() != baked) state.SkipWithError("a load baked instead of reading the cache");
}
BENCHMARK(BM_LoadEnvironmentWithCachedNavigation)->Apply(eachEnvironmentLoad);

// The land alone (no HUD, vehicles or levels): its share of the load above.
void BM_LoadTheLandAlone(benchmark::State& state) {
  const int environment = static_cast<int>(state.range(0));
  engine::testkit::World world;
  auto content =
      std::make_shared<const game::content::GameContent>(game::content::GameContent::embedded());
  engine::SceneManager::registerScene("Land", 7, [&](engine::Scene& scene) {
    game::content::buildGround(scene, environment, *content, nullptr);
  });
  engine::SceneManager::registerScene("Empty", 8, [](engine::Scene&) {});
  auto load = [&] {
    engine::SceneManager::loadScene("Land");
    world.step(0.02);
    world.step(0.02);
  };
  load();
  const int baked = engine::NavMesh::get().bakeCount();
  for (auto _ : state) {
    state.PauseTiming();
    engine::SceneManager::loadScene("Empty");
    world.step(0.02);
    state.ResumeTiming();
    load();
  }
  if (engine::NavMesh::get().bakeCount() != baked) state.SkipWithError("a load baked");
}
BENCHMARK(BM_LoadTheLandAlone)->Apply(eachEnvironmentLoad);

// Working out the layout from the data, before anything is built.
void BM_LayOut(benchmark::State& state) {
  const int environment = static_cast<int>(state.range(0));
  const game::content::GameContent content = game::content::GameContent::embedded();
  const auto missions = content.missions.inEnvironment(environment);
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::content::layOut(content.places.of(environment), missions,
                                                   content.missions.freeIn(environment)));
  }
}
BENCHMARK(BM_LayOut)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
