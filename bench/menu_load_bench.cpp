// Loading the menu scene as the player comes back to it: from the request to the end of
// the frame that completes the load, which builds the whole menu and wakes it. Between
// loads an environment scene is entered untimed, so each load tears down a mission
// scene as the game does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "content/GameContent.h"
#include "content/environment/EnvironmentScenes.h"
#include "content/menu/MenuScene.h"
#include "menu_trips.h"
#include "platform/core/engine.h"
#include "platform/testkit/world.h"
#include "state/MConstants.h"

namespace {

using game::MConstants;

using bench::enter;
using bench::environmentScene;

void BM_LoadMenuScene(benchmark::State& state) {
  engine::testkit::World world;
  engine::Debug::setSink({}, engine::LogLevel::Warning);
  // Only web links are fetched: this probe fails at once, and the menus need no network.
  std::ofstream(world.dataDir() / "settings.json") << R"({"connectivityProbe": "none:"})";
  const auto content =
      std::make_shared<const game::content::GameContent>(game::content::GameContent::embedded());
  game::content::registerMenuScene(content);
  game::content::registerEnvironmentScenes(content);
  // The first menu creates the progress owner that every later scene keeps.
  enter(world, MConstants::MenuScene);

  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    enter(world, environmentScene(round++));
    state.ResumeTiming();
    // A request made between frames completes at the end of the next frame.
    engine::SceneManager::loadScene(MConstants::MenuScene);
    world.step();
  }
  if (world.engine().isLoadPending() ||
      world.engine().activeScene().name() != MConstants::MenuScene) {
    state.SkipWithError("the menu scene never finished loading");
  }
}
// A fixed count: each timed load stands beside an untimed one that costs more, and
// the default run time would spend minutes on those.
BENCHMARK(BM_LoadMenuScene)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
