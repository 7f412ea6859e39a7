// The desktop game: a window to play in. Exit status as the headless runner's: 0 done,
// 1 the game could not start (bad content, no display, no OpenGL 3.3), 2 wrong usage,
// 3 a script's expect or tap failed.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../sim/mission_start.h"
#include "../sim/script.h"
#include "content/DataError.h"
#include "content/GameContent.h"
#include "content/ProgressPrefab.h"
#include "content/environment/EnvironmentScenes.h"
#include "desktop_game.h"
#include "headless.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/device/application.h"
#include "platform/render/window.h"
#include "script_player.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Options {
  std::string dataDir;
  std::optional<std::uint64_t> seed;
  bool fullscreen = false;
  bool headless = false;
  std::optional<game::GAME_MODES> mode;
  std::optional<int> level;
  std::string script;
  double frameSeconds = 0.0;  // 0: real time
};

int usage(const std::string& why) {
  std::fprintf(stderr, "mudwhisker: %s\n", why.c_str());
  return 2;
}

// The progress object lives for the whole run, as the menu scene makes it.
void boot(engine::Engine& engine, const Options& options,
          const std::shared_ptr<const game::content::GameContent>& content) {
  if (options.seed) engine::Random::seed(*options.seed);
  if (!options.dataDir.empty()) engine::Application::setDataPath(options.dataDir);
  std::printf("mudwhisker %s, data directory %s\n", engine::Application::version().c_str(),
              engine::Application::dataPath().c_str());
  if (!game::PlayerDataController::Instance) {
    engine::instantiate(game::content::progressPrefab(content->catalogue));
  }
  game::content::registerEnvironmentScenes(content);
  if (options.mode) {
    sim::startMission(engine, {.mode = *options.mode, .level = options.level}, content->missions);
  }
}

int play(const Options& options, const std::shared_ptr<const game::content::GameContent>& content,
         std::vector<sim::Command> script) {
  engine::Engine engine("boot");
  boot(engine, options, content);
  desktop::DesktopGame game(engine, {.fullscreen = options.fullscreen}, kFont);
  std::optional<desktop::ScriptPlayer> player;
  if (!options.script.empty()) player.emplace(std::move(script));
  while (game.frame(options.frameSeconds)) {
    if (player && !player->advance(game.lastStep())) {
      game.frame(options.frameSeconds);  // draws what the script asked to capture last
      break;
    }
  }
  return player ? player->status() : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  CLI::App app{"Mudwhisker", "mudwhisker"};
  Options options;
  app.add_option("--data-dir", options.dataDir, "where progress and preferences are kept");
  app.add_option("--seed", options.seed, "seed of the game's random numbers");
  bool windowed = false;
  auto* fullscreen = app.add_flag("--fullscreen", options.fullscreen, "fill the screen");
  app.add_flag("--windowed", windowed, "a 1280 x 720 window (the default)")->excludes(fullscreen);
  app.add_flag("--headless", options.headless, "no window: run the headless runner instead");
  const std::map<std::string, game::GAME_MODES> modes{{"FREE", game::GAME_MODES::FREE},
                                                      {"LEVEL", game::GAME_MODES::LEVEL},
                                                      {"SNOW", game::GAME_MODES::SNOW}};
  CLI::Option* mode =
      app.add_option("--mode", options.mode, "start in a mission: FREE, LEVEL or SNOW")
          ->transform(CLI::CheckedTransformer(modes));
  app.add_option("--level", options.level, "the level to play")
      ->check(CLI::Range(1, game::MConstants::MAX_LEVELS))
      ->needs(mode);
  app.add_option("--script", options.script, "timed key presses and taps to play with");
  app.add_option("--frame-time", options.frameSeconds,
                 "seconds each frame steps the game (default: the real time)")
      ->check(CLI::PositiveNumber);
  app.allow_extras();  // the runner's own options, for --headless
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 2;
  }
  if (!options.headless && !app.remaining().empty()) {
    return usage("not an option of the window: " + app.remaining().front());
  }
  if (options.headless) {
    const std::string why = desktop::runHeadless(std::vector<std::string>(argv + 1, argv + argc));
    std::fprintf(stderr, "mudwhisker: --headless: %s\n", why.c_str());
    return 1;
  }
  std::vector<sim::Command> script;
  try {
    if (!options.script.empty()) script = sim::readScript(options.script);
  } catch (const std::exception& e) {
    return usage("--script " + options.script + ": " + e.what());
  }
  try {
    auto content =
        std::make_shared<const game::content::GameContent>(game::content::GameContent::embedded());
    return play(options, content, std::move(script));
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "mudwhisker: %s\n", e.what());
    return 1;
  }
}
