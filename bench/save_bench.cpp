// Save() end to end: encode the progress record and replace the file atomically.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/Catalogue.h"
#include "content/ProgressPrefab.h"
#include "platform/core/engine.h"
#include "platform/device/application.h"
#include "state/PlayerDataController.h"

namespace {

// Times the controller's Save in a scratch folder under the system's temporary directory, which is
// set as the data path before the controller is instantiated and is deleted after the last save.
// The engine must exist first and outlive the loop.
void save(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "mw-save-bench";
  std::filesystem::create_directories(dir);
  engine::Engine engine("bench");
  engine::Application::setDataPath(dir);
  engine::instantiate(game::content::progressPrefab(game::content::Catalogue::embedded()));
  game::PlayerDataController& controller = *game::PlayerDataController::Instance;
  for (auto _ : state) {
    // Changes the record each time, so consecutive saves differ.
    ++controller.playerData.xpoints;
    controller.Save();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(save)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
