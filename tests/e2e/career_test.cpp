// The headless runner's career: it taps its way from the main menu through the mode, the
// level list and the garage into each level and back, buys and upgrades vehicles and
// unlocks the environment a level needs as the coins and cash allow, watches the videos
// the game offers, and says one line a mission with a summary line last. One seed gives
// the same run to the byte, online or not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "e2e/sim_process.h"
#include "platform/device/atomic_file.h"
#include "state/SaveCodec.h"
#include "support/loopback_server.h"

namespace {

using e2e::runSim;
using e2e::says;
using e2e::SimRun;

// A fresh data directory of this test process whose settings point the connectivity probe
// at `probe`.
std::filesystem::path dataDir(const char* name, const std::string& probe = "offline:") {
  auto dir = e2e::freshDataDir(name);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "settings.json") << R"({"connectivityProbe": ")" << probe << R"("})";
  return dir;
}

std::vector<std::uint8_t> saveBytes(const std::filesystem::path& dir) {
  auto bytes = engine::readFileBytes(dir / "GameState.Gd");
  if (!bytes) throw std::runtime_error("no save in " + dir.string());
  return *bytes;
}

game::PlayerDataSerializeable savedRecord(const std::filesystem::path& dir) {
  return game::decodeSave(saveBytes(dir));
}

SimRun career(const std::filesystem::path& dir, const std::string& arguments) {
  return runSim("--data-dir " + dir.string() + " " + arguments);
}

std::vector<std::string> linesStarting(const std::string& output, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  }
  return lines;
}

std::string lastLine(const std::string& output) {
  std::string trimmed = output.substr(0, output.find_last_not_of('\n') + 1);
  return trimmed.substr(trimmed.find_last_of('\n') + 1);
}

TEST(CareerTest, ARichSaveBuysEveryVehicleUpgradesAndUnlocksTheEnvironmentItsNextLevelNeeds) {
  auto dir = dataDir("mw-sim-e2e-career-rich");
  // A first run makes the default save; the test then makes it rich.
  ASSERT_EQ(runSim("--data-dir " + dir.string() + " --frames 1").status, 0);
  game::PlayerDataSerializeable rich = savedRecord(dir);
  rich.PlayerGold = 20000;  // vehicles 2 to 5 cost 17500 together, environment 2 2500
  rich.PlayerCash = 4500;   // two upgrades of vehicle 5
  engine::writeFileAtomically(dir / "GameState.Gd", game::encodeSave(rich));

  SimRun run = career(dir, "--career LEVEL --until 2 --seed 3");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> missions = linesStarting(run.output, "level ");
  ASSERT_EQ(missions.size(), 2u) << run.output;
  EXPECT_NE(missions[0].find("level 1 LEVEL dog: won, "), std::string::npos) << missions[0];
  EXPECT_NE(missions[0].find("; bought vehicle 2; bought vehicle 3; bought vehicle 4; bought "
                             "vehicle 5; upgraded vehicle 5 to 2"),
            std::string::npos)
      << missions[0];
  // Level 2 lies in environment 2: its unlock is what started the level.
  EXPECT_NE(missions[1].find("level 2 LEVEL run: won, "), std::string::npos) << missions[1];
  EXPECT_NE(missions[1].find("; unlocked environment 2"), std::string::npos) << missions[1];
  EXPECT_TRUE(std::regex_match(lastLine(run.output),
                               std::regex(R"(career LEVEL: 2/2 won, game time \d+\.\d s)")))
      << run.output;

  game::PlayerDataSerializeable record = savedRecord(dir);
  for (const game::PlayerCar& car : record.CarsList) EXPECT_FALSE(car.isLocked) << car.ID;
  EXPECT_EQ(record.CarsList[4].UpgradeLevel, 2);
  EXPECT_EQ(record.CurrentSelectedVehicle, 5);
  EXPECT_FALSE(record.envioronmentList[1].isLocked);
  EXPECT_TRUE(record.envioronmentList[2].isLocked);
  EXPECT_EQ(record.LastUnlockedLevel, 3);
  // The last line's balances are the saved ones.
  EXPECT_NE(missions[1].find("coins " + std::to_string(record.PlayerGold) + " ("),
            std::string::npos)
      << missions[1];
  EXPECT_FALSE(says(run, "warning: ")) << run.output;
  EXPECT_FALSE(says(run, "error: ")) << run.output;
  std::filesystem::remove_all(dir);
}

TEST(CareerTest, OneSeedGivesTheSameRunAndSaveOnlineWithItsVideosAndAnotherSeedAnotherRun) {
  // Online: the probe finds this server, the simulated ad network starts, the menus and
  // results show their interstitials and the garage offers its free-coins video.
  mwtest::LoopbackServer server{mwtest::LoopbackServer::status(200, "OK")};
  struct Run {
    SimRun sim;
    std::vector<std::uint8_t> save;
  };
  const auto play = [&](const char* seed, const char* until) {
    auto dir = dataDir("mw-sim-e2e-career-seed", server.url());
    // --verbose: the probe's verdict is an information line of the engine log.
    Run run{
        career(dir, std::string("--verbose --career SNOW --until ") + until + " --seed " + seed),
        {}};
    run.save = saveBytes(dir);
    std::filesystem::remove_all(dir);
    return run;
  };
  const Run first = play("21", "2");
  ASSERT_EQ(first.sim.status, 0) << first.sim.output;
  EXPECT_TRUE(says(first.sim, "; watched a video for 50 coins")) << first.sim.output;
  EXPECT_TRUE(says(first.sim, "------Internet Available------")) << first.sim.output;
  const Run again = play("21", "2");
  EXPECT_EQ(again.sim.output, first.sim.output);
  EXPECT_TRUE(again.save == first.save);
  // The rewards are drawn from the seed: another one pays otherwise from the first level.
  const Run other = play("22", "1");
  EXPECT_NE(linesStarting(other.sim.output, "level 1 "),
            linesStarting(first.sim.output, "level 1 "));
}

TEST(CareerTest, TheFirstTenLevelsMeetEveryKindOfMissionAndAreAllWon) {
  // From the starting balances: dog, run, laps, pick-up, crane and survival all come up by
  // level 10, and the career earns its way to the vehicles and environments they need.
  auto dir = dataDir("mw-sim-e2e-career-kinds");
  SimRun run = career(dir, "--career LEVEL --until 10 --seed 5");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> missions = linesStarting(run.output, "level ");
  ASSERT_EQ(missions.size(), 10u) << run.output;
  for (const char* kind : {"dog", "run", "laps", "pickup", "crane", "survival"}) {
    EXPECT_TRUE(says(run, std::string(" LEVEL ") + kind + ": won")) << kind << "\n" << run.output;
  }
  EXPECT_TRUE(lastLine(run.output).starts_with("career LEVEL: 10/10 won, game time "))
      << run.output;
  EXPECT_EQ(savedRecord(dir).LastUnlockedLevel, 11);
  EXPECT_FALSE(says(run, "warning: ")) << run.output;
  std::filesystem::remove_all(dir);
}

TEST(CareerTest, BadCareerArgumentsAreRefusedBeforeAnythingRuns) {
  struct Case {
    const char* arguments;
    const char* named;
  };
  const Case cases[] = {
      {"--career FREE", "--career: Check FREE value"},
      {"--career LEVEL --mode LEVEL", "--mode excludes --career"},
      {"--career LEVEL --script career.script", "--script excludes --career"},
      {"--until 3", "--until requires --career"},
      {"--career SNOW --until 31", "--until: Value 31 not in range 1 to 30"},
      {"--career SNOW --seed soon", "--seed"},
  };
  auto dir = e2e::freshDataDir("mw-sim-e2e-career-refused");
  std::filesystem::remove_all(dir);
  for (const Case& c : cases) {
    SimRun run = career(dir, c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments << ": " << run.output;
    EXPECT_TRUE(says(run, c.named)) << c.arguments << ": " << run.output;
  }
  EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace
