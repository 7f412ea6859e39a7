// The desktop game: a window to play in, starting in the menus as the game does, or in the
// mission given by --mode and --level. Exit status as the headless runner's: 0 done (the
// window closed, the game quit or the script ended), 1 the game could not start (bad
// content, no display, no OpenGL 3.3), 2 wrong usage, 3 a script's expect, tap or wait
// for failed.
#include <SDL.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../sim/mission_start.h"
#include "../sim/script.h"
#include "content/DataError.h"
#include "content/GameContent.h"
#include "content/ProgressPrefab.h"
#include "content/environment/EnvironmentScenes.h"
#include "content/menu/MenuScene.h"
#include "desktop_game.h"
#include "headless.h"
#include "loaded_libraries.h"
#include "platform/core/debug.h"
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

// As the headless runner boots: the progress object made once for the whole run (loading
// the save or writing the defaults), every scene registered, then the menu scene where the
// game starts, or the mission asked for on the command line.
void boot(engine::Engine& engine, const Options& options,
          const std::shared_ptr<const game::content::GameContent>& content) {
  if (options.seed) engine::Random::seed(*options.seed);
  if (!options.dataDir.empty()) engine::Application::setDataPath(options.dataDir);
  std::printf("mudwhisker %s, data directory %s\n", engine::Application::version().c_str(),
              engine::Application::dataPath().c_str());
  if (!game::PlayerDataController::Instance) {
    engine::instantiate(game::content::progressPrefab(content->catalogue));
  }
  game::content::registerMenuScene(content);
  game::content::registerEnvironmentScenes(content);
  if (options.mode) {
    sim::startMission(engine, {.mode = *options.mode, .level = options.level}, content->missions);
  } else {
    engine.loadSceneNow(game::MConstants::MenuScene);
  }
}

// Without a display SDL falls back to drawing off screen: a window nobody sees is no window,
// unless SDL_VIDEODRIVER asked for one.
void requireScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if ((name == "offscreen" || name == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
    throw std::runtime_error("no display to open a window on (set DISPLAY, or use --headless)");
}

int play(const Options& options, const std::shared_ptr<const game::content::GameContent>& content,
         std::vector<sim::Command> script) {
  engine::Engine engine("boot");
  desktop::DesktopGame game(engine, {.fullscreen = options.fullscreen}, kFont, content->missions);
  requireScreen();  // before the save is touched
  boot(engine, options, content);
  std::optional<desktop::ScriptPlayer> player;
  if (!options.script.empty()) player.emplace(game, std::move(script));
  while (game.frame(options.frameSeconds)) {
    if (player) player->advance(game.lastStep());
  }
  return player ? player->status() : 0;
}

bool canOpenWindow() {
  try {
    engine::Window window({});
    desktop::keepLoadedLibraries();  // as the game does, for the leak checker's sake
    requireScreen();
    return true;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mudwhisker: %s\n", e.what());
    return false;
  }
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
  bool windowCheck = false;
  app.add_flag("--window-check", windowCheck,
               "open the window and close it again: exit 0 when a window can open here");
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
  bool verbose = false;
  app.add_flag("--verbose", verbose, "also show the engine's information lines");
  app.allow_extras();  // the runner's own options, for --headless
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 2;
  }
  // Information lines only when asked for: some components write one every physics step.
  engine::Debug::setSink({}, verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
  if (!options.headless && !app.remaining().empty()) {
    return usage("not an option of the window: " + app.remaining().front());
  }
  if (windowCheck) return canOpenWindow() ? 0 : 1;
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
    if (options.level && options.mode != game::GAME_MODES::FREE &&
        !content->missions.level(*options.level)) {
      return usage("--level " + std::to_string(*options.level) + ": no such mission in the data");
    }
    return play(options, content, std::move(script));
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "mudwhisker: %s\n", e.what());
    return 1;
  }
}
