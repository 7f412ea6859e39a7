// The headless runner walking the menus: from the main menu through the career's level
// list into the first mission, whose results lead back to the list with the next level
// open; taps that a finger could not make fail the script.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/sim_process.h"
#include "platform/device/atomic_file.h"
#include "state/SaveCodec.h"

namespace {

using e2e::runSim;
using e2e::says;
using e2e::SimRun;

// A fresh data directory whose settings give the ads' connectivity probe a link that is
// not a web link: it fails at once without a request, so the menus never reach the
// network and its answer comes in the same frame on every run.
std::filesystem::path offlineDir(const char* name) {
  auto dir = e2e::freshDataDir(name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "settings.json") << R"({"connectivityProbe": "offline:"})";
  return dir;
}

SimRun visit(const std::filesystem::path& dir, const std::string& script) {
  std::ofstream(dir / "visit.script") << script;
  // --verbose: the connectivity probe's verdict is an information line of the engine log.
  return runSim("--data-dir " + dir.string() + " --verbose --script " +
                (dir / "visit.script").string());
}

// Where each line stands in the output, in order; npos from the first one missing.
std::size_t inOrder(const std::string& output, const std::vector<std::string>& lines) {
  std::size_t at = 0;
  for (const std::string& line : lines) {
    at = output.find(line, at);
    if (at == std::string::npos) return at;
  }
  return at;
}

const char* const kToTheLevelList = R"(wait 1
tap CrossPromotion/Backdrop/Window/Close
wait 0.2
tap Canvas/MainMenu/Play
wait 0.2
tap Canvas/ModeSelection/Career
wait 0.2
)";

TEST(MenuVisitTest, FromTheMainMenuToTheFirstMissionAndBackToTheListWithTheNextLevelOpen) {
  auto dir = offlineDir("mw-sim-e2e-menu-visit");
  SimRun run =
      visit(dir, std::string(kToTheLevelList) + R"(expect active Canvas/EnvironmentSelection/Levels
tap Canvas/EnvironmentSelection/Levels/Level1/Current
autopilot on
wait for Canvas/Hud/Results/Panel/Continue 300
tap Canvas/Hud/Results/Panel/Continue
wait for Canvas/ModeSelection 5
tap Canvas/ModeSelection/Career
wait 0.2
)");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(inOrder(run.output,
                    {
                        "scene UISCENE(ORG)",
                        "balances: coins 500, cash 2000, rank 1",
                        "menu: MainMenu",
                        "promotion: closed",
                        "menu: ModeSelection",
                        "menu: EnvironmentSelection",
                        "levels: open 1, video none, locked 2-30, current 1",
                        "pop-up: Loading",
                        "scene Offroad_Jeep_Env: LEVEL mode, level 1",
                        "results: Won, reward ",
                        "save: GameState.Gd, last unlocked level 2, selected level 2",
                        "scene UISCENE(ORG)",
                        "menu: ModeSelection",
                        "menu: EnvironmentSelection",
                        "levels: open 1-2, video none, locked 3-30, current 2",
                    }),
            std::string::npos)
      << run.output;
  // The menus show the mission's reward.
  EXPECT_EQ(run.output.find("balances: coins 500, cash 2000", run.output.find("results: Won")),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("------No Internet------"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("warning: "), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("error: "), std::string::npos) << run.output;
  std::filesystem::remove_all(dir);
}

TEST(MenuVisitTest, ATapOnALockedLevelOrAScreenThatNeverComesFailsTheScriptWithThree) {
  struct Case {
    const char* script;
    const char* failure;
  };
  const Case cases[] = {
      {"tap Canvas/EnvironmentSelection/Levels/Level2/Button\n",
       "script line 8 failed: tap Canvas/EnvironmentSelection/Levels/Level2/Button: "
       "Canvas/EnvironmentSelection/Levels/Level2/Button is covered by "
       "Canvas/EnvironmentSelection/Levels/Level2/Lock"},
      {"tap Canvas/EnvironmentSelection/Levels/Level1/Current\nwait for Canvas/Hud 0.5\n",
       "script line 9 failed: wait for Canvas/Hud 0.5: Canvas/Hud was not shown in time"},
  };
  auto dir = offlineDir("mw-sim-e2e-menu-refused");
  for (const Case& c : cases) {
    SimRun run = visit(dir, std::string(kToTheLevelList) + c.script + "expect scene none\n");
    EXPECT_EQ(run.status, 3) << c.script << run.output;
    EXPECT_NE(run.output.find(c.failure), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("> expect scene none"), std::string::npos) << run.output;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
