// Both whole careers side by side, by hand (not in CI): each is played by the headless
// runner in its own process and a fresh data directory, offline, and measured for its
// speed against real time (game time over wall time; goal at least 200x) and its peak
// memory (the child's ru_maxrss; goal at most 64 MB). Then the median time to load an
// environment scene after the menus and the menu scene after a mission, in this process,
// as the menu benchmarks load them. Prints each career's summary line and the figures.
//   career_bench [LEVEL|SNOW ...]        (default: both)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/environment/EnvironmentScenes.h"
#include "content/menu/MenuScene.h"
#include "menu_trips.h"
#include "platform/core/engine.h"
#include "platform/testkit/world.h"
#include "state/MConstants.h"

namespace {

using Clock = std::chrono::steady_clock;
using game::MConstants;

constexpr double kSpeedGoal = 200.0;
constexpr double kMemoryGoalMb = 64.0;
constexpr int kLoads = 60;

struct CareerRun {
  std::string mode;
  int status = -1;
  std::string summary{};  // the career's last line
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  double peakMb = 0.0;
};

// The child's whole output, its exit status and its resource use.
CareerRun playCareer(const std::string& mode) {
  CareerRun run{.mode = mode};
  const auto dir = std::filesystem::temp_directory_path() / ("mw-career-bench-" + mode);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "settings.json") << R"({"connectivityProbe": "offline:"})";
  const auto outputFile = dir / "career.out";
  const auto started = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    std::FILE* out = std::freopen(outputFile.c_str(), "w", stdout);
    if (!out || !std::freopen("/dev/null", "w", stderr)) _exit(127);
    execl(MW_SIM_PATH, MW_SIM_PATH, "--data-dir", dir.c_str(), "--career", mode.c_str(), "--seed",
          "1", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.wallSeconds = std::chrono::duration<double>(Clock::now() - started).count();
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  std::ifstream in(outputFile);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("career ", 0) == 0) run.summary = line;
  }
  std::smatch time;
  if (std::regex_search(run.summary, time, std::regex(R"(game time ([0-9.]+) s)"))) {
    run.gameSeconds = std::stod(time[1]);
  }
  std::filesystem::remove_all(dir);
  return run;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// Milliseconds from the request to the end of the frame that completes the load.
double timedLoad(engine::testkit::World& world, const std::string& scene) {
  const auto started = Clock::now();
  engine::SceneManager::loadScene(scene);
  world.step();
  return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

struct LoadTimes {
  double environmentMs;
  double environmentFirstFrameMs;  // the frame after: the scene's starts run in it
  double menuMs;
};

double timedFrame(engine::testkit::World& world) {
  const auto started = Clock::now();
  world.step();
  return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

// Menu, environment, menu, ...: each load tears down the other kind of scene, as the game
// goes between them.
LoadTimes loadTimes() {
  engine::testkit::World world;
  engine::Debug::setSink([](engine::LogLevel, const std::string&) {});
  std::ofstream(world.dataDir() / "settings.json") << R"({"connectivityProbe": "none:"})";
  const auto content =
      std::make_shared<const game::content::GameContent>(game::content::GameContent::embedded());
  game::content::registerMenuScene(content);
  game::content::registerEnvironmentScenes(content);
  bench::enter(world, MConstants::MenuScene);
  std::vector<double> environment;
  std::vector<double> firstFrame;
  std::vector<double> menu;
  for (int round = 0; round < kLoads; ++round) {
    environment.push_back(timedLoad(world, bench::environmentScene(round)));
    firstFrame.push_back(timedFrame(world));
    menu.push_back(timedLoad(world, MConstants::MenuScene));
    world.step();
  }
  return {median(environment), median(firstFrame), median(menu)};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> modes(argv + 1, argv + argc);
  if (modes.empty()) modes = {"LEVEL", "SNOW"};
  std::vector<CareerRun> runs;
  for (const std::string& mode : modes) runs.push_back(playCareer(mode));
  const LoadTimes loads = loadTimes();

  bool met = true;
  for (const CareerRun& run : runs) {
    const double speed = run.wallSeconds > 0 ? run.gameSeconds / run.wallSeconds : 0.0;
    met = met && run.status == 0 && speed >= kSpeedGoal && run.peakMb <= kMemoryGoalMb;
    std::printf("%s\n", run.summary.empty() ? ("career " + run.mode + ": no summary").c_str()
                                            : run.summary.c_str());
    std::printf(
        "  exit %d, wall %.2f s, speed %.0fx real time (goal %.0fx), peak RSS %.1f MB "
        "(goal %.0f MB)\n",
        run.status, run.wallSeconds, speed, kSpeedGoal, run.peakMb, kMemoryGoalMb);
  }
  std::printf(
      "median load (%d each): environment scene %.2f ms (its first frame %.2f ms more), menu "
      "scene %.2f ms\n",
      kLoads, loads.environmentMs, loads.environmentFirstFrameMs, loads.menuMs);
  std::printf("%s\n", met ? "goals met" : "goals missed");
  return met ? 0 : 1;
}
