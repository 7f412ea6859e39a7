// The headless runner: starts the engine with the game's content at a fixed frame time
// and reports what happened. With a mode it plays a mission in its environment scene,
// driven by its autopilot or by a script; with a script alone it starts in the menu scene
// as the game does and the script walks the menus; with neither it runs a fixed number
// of frames. With --career it plays a whole career from the menus, one level after another.
// Exit status: 0 done, 1 the run failed (bad content, or the progress could not be
// saved), 2 wrong usage, 3 a script's expect, tap or wait for failed (or a menu step the
// career needs), 4 the mission was not won (in a career: one of them).
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "career.h"
#include "content/DataError.h"
#include "content/GameContent.h"
#include "content/ProgressPrefab.h"
#include "content/environment/EnvironmentScenes.h"
#include "content/menu/MenuScene.h"
#include "mission_start.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/device/application.h"
#include "runner.h"
#include "script.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace {

constexpr int kExitMissionNotWon = 4;
// How long past its clock a mission may take before the run gives up on it.
constexpr double kMissionSlackSeconds = 120.0;

struct Options {
  std::string dataDir;
  int frames = 60;
  bool framesGiven = false;
  double frameSeconds = 1.0 / 60;
  std::optional<game::GAME_MODES> mode;
  std::optional<int> level;
  std::string script;
  std::optional<game::GAME_MODES> career;
  int until = game::MConstants::MAX_LEVELS;
  std::optional<std::uint64_t> seed;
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

void runFrames(engine::Engine& engine, const Options& options) {
  for (int i = 0; i < options.frames && !engine::Application::isQuitRequested(); ++i) {
    engine.step(options.frameSeconds);
  }
}

// Plays the chosen mission: the script's commands, or the autopilot to the results.
int playMission(engine::Engine& engine, const Options& options,
                const std::shared_ptr<const game::content::GameContent>& content,
                const std::vector<sim::Command>& script) {
  // Leaving a mission goes back to the menus, so they are there to go back to.
  game::content::registerMenuScene(content);
  game::content::registerEnvironmentScenes(content);
  const game::content::Mission* mission =
      sim::startMission(engine, {.mode = *options.mode, .level = options.level}, content->missions);
  sim::Runner runner(engine, options.frameSeconds, content->missions);
  runner.frame();  // the scene's first frame: what it shows when it starts
  if (!options.script.empty()) return runner.runScript(script);
  if (!mission) {  // free driving has no end of its own
    for (int i = 0; i < options.frames && !runner.stopped(); ++i) runner.frame();
    return 0;
  }
  const auto cap =
      static_cast<long long>((mission->time + kMissionSlackSeconds) / options.frameSeconds);
  if (!runner.runToResults(options.framesGiven ? options.frames : cap)) {
    std::printf("mission not finished after %.1f s of game time\n",
                static_cast<double>(engine::Time::time()));
    return kExitMissionNotWon;
  }
  runner.frame();  // the frame after the results: what they started is under way
  return runner.narrator().won() ? 0 : kExitMissionNotWon;
}

// Starts where the game starts, in the menu scene; the script taps its way from there,
// and the autopilot drives a mission only once the script turns it on.
int visitMenus(engine::Engine& engine, const Options& options,
               const std::shared_ptr<const game::content::GameContent>& content,
               const std::vector<sim::Command>& script) {
  game::content::registerMenuScene(content);
  game::content::registerEnvironmentScenes(content);
  engine.loadSceneNow(game::MConstants::MenuScene);
  sim::Runner runner(engine, options.frameSeconds, content->missions, false);
  runner.frame();  // the scene's first frame: what it shows when it starts
  return runner.runScript(script);
}

int playCareer(engine::Engine& engine, const Options& options,
               const std::shared_ptr<const game::content::GameContent>& content) {
  game::content::registerMenuScene(content);
  game::content::registerEnvironmentScenes(content);
  return sim::playCareer(engine, *content, {.mode = *options.career, .until = options.until},
                         options.frameSeconds);
}

int run(const Options& options, const std::shared_ptr<const game::content::GameContent>& content,
        const std::vector<sim::Command>& script) {
  engine::Engine engine("boot");
  if (options.seed) engine::Random::seed(*options.seed);
  if (!options.dataDir.empty()) engine::Application::setDataPath(options.dataDir);
  std::printf("mudwhisker-sim %s, data directory %s\n", engine::Application::version().c_str(),
              engine::Application::dataPath().c_str());
  boot(content->catalogue);
  if (!progressSaved()) return 1;
  int status = 0;
  if (options.career) {
    // The career's summary is the last line it says.
    status = playCareer(engine, options, content);
    return progressSaved() ? status : 1;
  }
  if (options.mode) {
    status = playMission(engine, options, content, script);
  } else if (!options.script.empty()) {
    status = visitMenus(engine, options, content, script);
  } else {
    runFrames(engine, options);
  }
  std::printf("ran %d frames, %.2f s of game time\n", engine::Time::frameCount(),
              static_cast<double>(engine::Time::time()));
  if (!progressSaved()) return 1;
  return status;
}

// A level with no mission in the data can't be played; said before anything runs.
std::string missingMission(const Options& options, const game::content::Missions& missions) {
  if (!options.level || !options.mode || *options.mode == game::GAME_MODES::FREE ||
      missions.level(*options.level)) {
    return {};
  }
  return "--level " + std::to_string(*options.level) + ": no mission " +
         std::to_string(*options.level) + " in data/missions.json (it has 1 to " +
         std::to_string(missions.missions.size()) + ")";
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

int usage(const std::string& why) {
  std::fprintf(stderr, "mudwhisker-sim: %s\n", why.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Line by line, so the story and the engine's log lines keep their order in one stream.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  CLI::App app{"Mudwhisker headless runner", "mudwhisker-sim"};
  Options options;
  app.add_option("--data-dir", options.dataDir, "where progress and preferences are kept");
  CLI::Option* frames =
      app.add_option("--frames", options.frames,
                     "frames to run (playing a mission without a script: at most)")
          ->check(kFrameCount);
  app.add_option("--frame-time", options.frameSeconds, "seconds per frame")->check(kFrameSeconds);
  const std::map<std::string, game::GAME_MODES> modes{{"FREE", game::GAME_MODES::FREE},
                                                      {"LEVEL", game::GAME_MODES::LEVEL},
                                                      {"SNOW", game::GAME_MODES::SNOW}};
  CLI::Option* mode = app.add_option("--mode", options.mode, "play a mission: FREE, LEVEL or SNOW")
                          ->transform(CLI::CheckedTransformer(modes));
  app.add_option("--level", options.level, "the level to play (default: the career's selection)")
      ->check(CLI::Range(1, game::MConstants::MAX_LEVELS))
      ->needs(mode);
  CLI::Option* scriptOption =
      app.add_option("--script", options.script,
                     "commands to play the mission with (without --mode: to walk the menus with)");
  const std::map<std::string, game::GAME_MODES> careers{{"LEVEL", game::GAME_MODES::LEVEL},
                                                        {"SNOW", game::GAME_MODES::SNOW}};
  CLI::Option* career = app.add_option("--career", options.career,
                                       "play a whole career from the menus: LEVEL or SNOW")
                            ->transform(CLI::CheckedTransformer(careers))
                            ->excludes(mode)
                            ->excludes(scriptOption);
  app.add_option("--until", options.until,
                 "the career's last level (default: every level the data has)")
      ->check(CLI::Range(1, game::MConstants::MAX_LEVELS))
      ->needs(career);
  app.add_option("--seed", options.seed, "seeds the game's random numbers (default: a fixed seed)");
  bool verbose = false;
  app.add_flag("--verbose", verbose, "also show the engine's information lines");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 2;
  }
  // Information lines only when asked for: some components write one every physics step.
  engine::Debug::setSink({}, verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
  options.framesGiven = frames->count() > 0;
  std::shared_ptr<const game::content::GameContent> content;
  std::vector<sim::Command> script;
  try {
    content =
        std::make_shared<const game::content::GameContent>(game::content::GameContent::embedded());
  } catch (const game::content::DataError& e) {
    std::fprintf(stderr, "mudwhisker-sim: %s\n", e.what());
    return 1;
  }
  if (std::string why = missingMission(options, content->missions); !why.empty()) return usage(why);
  try {
    if (!options.script.empty()) script = sim::readScript(options.script);
  } catch (const std::exception& e) {
    return usage("--script " + options.script + ": " + e.what());
  }
  try {
    return run(options, content, script);
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "mudwhisker-sim: %s\n", e.what());
    return 1;
  }
}
