// The headless runner: starts the engine with the game's content, runs a fixed number
// of frames at a fixed frame time and reports what happened.
// Exit status: 0 done, 1 the run failed (the progress could not be saved), 2 wrong usage.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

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

// The runner is there to leave a real save: a run whose progress could not be saved fails.
bool progressSaved() {
  const std::string& error = game::PlayerDataController::Instance->saveError();
  if (error.empty()) return true;
  std::fflush(stdout);  // the reason comes after what was printed before it
  std::fprintf(stderr, "mudwhisker-sim: progress not saved: %s\n", error.c_str());
  return false;
}

int run(const Options& options) {
  engine::Engine engine("boot");
  if (!options.dataDir.empty()) engine::Application::setDataPath(options.dataDir);
  game::content::Catalogue catalogue = game::content::Catalogue::embedded();
  std::printf("mudwhisker-sim %s, data directory %s\n", engine::Application::version().c_str(),
              engine::Application::dataPath().c_str());
  boot(catalogue);
  if (!progressSaved()) return 1;
  for (int i = 0; i < options.frames && !engine::Application::isQuitRequested(); ++i) {
    engine.step(options.frameSeconds);
  }
  std::printf("ran %d frames, %.2f s of game time\n", engine::Time::frameCount(),
              static_cast<double>(engine::Time::time()));
  return progressSaved() ? 0 : 1;
}

// The whole text as a number of type T, or nullopt.
template <class T>
std::optional<T> parseWhole(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

const CLI::Validator kFrameCount(
    [](std::string& text) -> std::string {
      const std::optional<int> frames = parseWhole<int>(text);
      if (frames && *frames >= 0) return {};
      return "'" + text + "' is not a whole number from 0 to " +
             std::to_string(std::numeric_limits<int>::max());
    },
    "FRAMES");

// A frame time that is not finite would make the clocks not finite for the rest of the run.
const CLI::Validator kFrameSeconds(
    [](std::string& text) -> std::string {
      const std::optional<double> seconds = parseWhole<double>(text);
      if (seconds && std::isfinite(*seconds) && *seconds > 0) return {};
      return "'" + text + "' is not a positive number of seconds";
    },
    "SECONDS");

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Mudwhisker headless runner", "mudwhisker-sim"};
  Options options;
  app.add_option("--data-dir", options.dataDir, "where progress and preferences are kept");
  app.add_option("--frames", options.frames, "frames to run")->check(kFrameCount);
  app.add_option("--frame-time", options.frameSeconds, "seconds per frame")->check(kFrameSeconds);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 2;
  }
  try {
    return run(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mudwhisker-sim: %s\n", e.what());
    return 1;
  }
}
