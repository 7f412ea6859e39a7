// The headless runner: starts the engine with the game's content, runs a fixed number
// of frames at a fixed frame time and reports what happened.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <string>

#include "content/Catalogue.h"
#include "content/ProgressPrefab.h"
#include "platform/core/engine.h"
#include "platform/device/application.h"
#include "state/PlayerDataController.h"

namespace {

struct Options {
  std::string dataDir;
  int frames = 60;
  double frameSeconds = 1.0 / 60;
};

void boot(const game::content::Catalogue& catalogue) {
  // As the menu scene does: the progress object is made once and outlives every scene.
  if (!game::PlayerDataController::Instance) {
    engine::instantiate(game::content::progressPrefab(catalogue));
  }
  const auto& controller = *game::PlayerDataController::Instance;
  std::printf("progress: %s (coins %d, cash %d, %zu vehicles)\n", controller.filePath().c_str(),
              controller.playerData.PlayerGold, controller.playerData.PlayerCash,
              controller.playerData.CarsList.size());
}

int run(const Options& options) {
  engine::Engine engine("boot");
  if (!options.dataDir.empty()) engine::Application::setDataPath(options.dataDir);
  game::content::Catalogue catalogue = game::content::Catalogue::embedded();
  std::printf("mudwhisker-sim %s, data directory %s\n", engine::Application::version().c_str(),
              engine::Application::dataPath().c_str());
  boot(catalogue);
  for (int i = 0; i < options.frames && !engine::Application::isQuitRequested(); ++i) {
    engine.step(options.frameSeconds);
  }
  std::printf("ran %d frames, %.2f s of game time\n", engine::Time::frameCount(),
              static_cast<double>(engine::Time::time()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Mudwhisker headless runner"};
  Options options;
  app.add_option("--data-dir", options.dataDir, "where progress and preferences are kept");
  app.add_option("--frames", options.frames, "frames to run")->check(CLI::NonNegativeNumber);
  app.add_option("--frame-time", options.frameSeconds, "seconds per frame")
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);
  try {
    return run(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mudwhisker-sim: %s\n", e.what());
    return 1;
  }
}
