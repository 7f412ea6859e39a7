// The headless runner playing missions end to end: the autopilot wins the first three
// levels in their environment scenes and leaves the save with each next level unlocked;
// scripts pause, expect and fail as they say.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/sim_process.h"
#include "platform/device/atomic_file.h"
#include "state/SaveCodec.h"

namespace {

using e2e::runSim;
using e2e::says;
using e2e::SimRun;

// The path handed back does not exist yet, so the runner has to create it. The refused-arguments
// test relies on that when it checks that no data directory appeared. Each test removes its own
// directory at the end.
std::filesystem::path freshDir(const char* name) {
  auto dir = e2e::freshDataDir(name);
  std::filesystem::remove_all(dir);
  return dir;
}

// Reads the save from disk once the runner has exited, so a test sees what was really persisted. A
// missing file throws and names the directory, rather than giving a default record whose values
// might happen to match.
game::PlayerDataSerializeable savedRecord(const std::filesystem::path& dir) {
  auto bytes = engine::readFileBytes(dir / "GameState.Gd");
  if (!bytes) throw std::runtime_error("no save in " + dir.string());
  return game::decodeSave(*bytes);
}

std::filesystem::path writeScript(const std::filesystem::path& dir, const std::string& text,
                                  const std::string& name = "run.script") {
  // The directory has to be made here because freshDir leaves none and an output stream does not
  // create folders.
  std::filesystem::create_directories(dir);
  auto file = dir / name;
  // The stream is a temporary, closed at the end of this statement, so the whole script is on disk
  // before a runner opens it.
  std::ofstream(file) << text;
  return file;
}

// All three runs share one data directory, so their order matters: level 2 is open only because
// the run before it won level 1 and saved that.
TEST(MissionRunTest, TheAutopilotWinsTheFirstThreeLevelsAndEachWinUnlocksTheNext) {
  auto dir = freshDir("mw-sim-e2e-career");
  for (int level = 1; level <= 3; ++level) {
    SimRun run =
        runSim("--data-dir " + dir.string() + " --mode LEVEL --level " + std::to_string(level));
    // Stops the test at the first failed run, since the later levels build on the save it should
    // have left.
    ASSERT_EQ(run.status, 0) << run.output;
    // One line for each step the game takes.
    EXPECT_TRUE(says(run, "count-in over: driving controls on")) << run.output;
    EXPECT_TRUE(says(run, "checkpoint: ")) << run.output;
    EXPECT_TRUE(says(run, "mission over: won")) << run.output;
    EXPECT_TRUE(says(run, "results: Won, reward ")) << run.output;
    EXPECT_TRUE(says(run, "save: GameState.Gd, last unlocked level " + std::to_string(level + 1)))
        << run.output;
    // The runner prints this when it has to open a level itself, so its absence shows that the
    // previous win did the unlocking.
    EXPECT_FALSE(says(run, "is locked in this save")) << run.output;
    EXPECT_FALSE(says(run, "error: ")) << run.output;
    EXPECT_FALSE(says(run, "warning: ")) << run.output;
    // Decoded afresh after each run. After level 2, for example, the last unlocked and the
    // selected level are both 3, while the environment is still 2, that of the level just played.
    game::PlayerDataSerializeable record = savedRecord(dir);
    EXPECT_EQ(record.LastUnlockedLevel, level + 1);
    EXPECT_EQ(record.currentSelectLevel, level + 1);
    EXPECT_EQ(record.CurrentEnvironment, level);  // levels 1, 2, 3 lie in environments 1, 2, 3
  }
  // Plays level 1 once more on the save that now has level 4 unlocked, looking only for the dog's
  // two lines.
  SimRun dog = runSim("--data-dir " + dir.string() + " --mode LEVEL --level 1");
  EXPECT_TRUE(says(dog, "dog: walks to the parked vehicle")) << dog.output;
  EXPECT_TRUE(says(dog, "dog: climbs into the vehicle")) << dog.output;
  std::filesystem::remove_all(dir);
}

// The directory is fresh, so the career stands at level 1 and level 3 has to be opened by the
// runner.
TEST(MissionRunTest, ALockedLevelIsOpenedForTheRunAndItsWinUnlocksTheNext) {
  auto dir = freshDir("mw-sim-e2e-locked");
  SimRun run = runSim("--data-dir " + dir.string() + " --mode LEVEL --level 3");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(says(run, "level 3 is locked in this save (last unlocked 1): unlocked for this run"))
      << run.output;
  EXPECT_TRUE(says(run, "lap: 3 of 3 done")) << run.output;
  EXPECT_TRUE(says(run, "mission over: won, position 1")) << run.output;
  // The win counts from the level played, not from the old progress: 1 becomes 4, although level 2
  // was never won.
  EXPECT_EQ(savedRecord(dir).LastUnlockedLevel, 4);
  std::filesystem::remove_all(dir);
}

TEST(MissionRunTest, AScriptPausesResumesAndChecksWhatIsShown) {
  auto dir = freshDir("mw-sim-e2e-script");
  // With the autopilot off before Start is tapped, the held Up key is the only driver for those 8
  // seconds. The raw string lets the quotes of the text check stand unescaped, and its first line
  // is a comment to the script reader.
  auto script = writeScript(dir, R"(# the briefing holds the clock until its start button
wait 0.2
expect active Canvas/Hud/MissionInfo
expect text Canvas/Hud/Timer "01 : 29"
autopilot off
tap Canvas/Hud/MissionInfo/Start
hold Up 8
autopilot on
tap Canvas/Hud/PauseButton
wait 5
expect active Canvas/Hud/Pause
tap Canvas/Hud/Pause/Resume
wait 60
expect scene Offroad_Jeep_Env_Snow
expect active Canvas/Hud/Results/Panel/Win
screenshot results.txt
quit
wait 100
)");
  SimRun run =
      runSim("--data-dir " + dir.string() + " --mode SNOW --level 2 --script " + script.string());
  // This also covers the script's own expect lines, because a failed one would end the run with
  // status 3.
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(says(run, "briefing: started")) << run.output;
  // The first checkpoint lies straight ahead: the gas key alone gets there.
  EXPECT_LT(run.output.find("checkpoint: Checkpoint1 passed"), run.output.find("> autopilot on"))
      << run.output;
  EXPECT_TRUE(says(run, "paused")) << run.output;
  EXPECT_TRUE(says(run, "resumed")) << run.output;
  EXPECT_TRUE(says(run, "results: Won")) << run.output;
  // Commands are echoed after "> " as they run, so a missing echo means the command was never
  // reached.
  EXPECT_FALSE(says(run, "> wait 100")) << run.output;  // quit ends the script
  // The script gave a bare file name, and the screenshot is looked for in the data directory. It
  // is text, with an object's path, component and value on a line.
  std::ifstream shot(dir / "results.txt");
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string screen((std::istreambuf_iterator<char>(shot)), std::istreambuf_iterator<char>());
  EXPECT_NE(screen.find("Canvas/Hud/Results/Panel/Win/Title Text \"Mission Complete\""),
            std::string::npos)
      << screen;
  game::PlayerDataSerializeable record = savedRecord(dir);
  // The snow career has its own counter: winning its level 2 moves it to 3.
  EXPECT_EQ(record.LastUnlockedSnowMode, 3);
  EXPECT_EQ(record.LastUnlockedLevel, 1);  // the other career is untouched
  std::filesystem::remove_all(dir);
}

TEST(MissionRunTest, AMissionLostOnTheClockSaysWhyAndAFailedExpectEndsTheRunWithThree) {
  auto dir = freshDir("mw-sim-e2e-lost");
  auto script = writeScript(dir, R"(autopilot off
tap Canvas/Hud/MissionInfo/Start
wait 95
expect text Canvas/Hud/Results/Panel/Fail/Reason "Time Over"
expect active Canvas/Hud/Results/Panel/Win
)");
  SimRun run =
      runSim("--data-dir " + dir.string() + " --mode LEVEL --level 2 --script " + script.string());
  // The mission is lost as well, but the failed expect decides the exit status.
  EXPECT_EQ(run.status, 3) << run.output;
  EXPECT_TRUE(says(run, "mission over: lost (Time Over)")) << run.output;
  EXPECT_TRUE(says(run, "results: Lost (Time Over), reward 0 coins")) << run.output;
  EXPECT_TRUE(says(run,
                   "script line 5 failed: expect active Canvas/Hud/Results/Panel/Win: "
                   "Canvas/Hud/Results/Panel/Win is not active"))
      << run.output;
  EXPECT_EQ(savedRecord(dir).LastUnlockedLevel, 2);  // opened for the run, not won
  std::filesystem::remove_all(dir);
}

TEST(MissionRunTest, AMissionNotWonEndsTheRunWithFour) {
  auto dir = freshDir("mw-sim-e2e-unwon");
  // The frame limit cuts the run short while the mission is still under way, so it is neither won
  // nor lost.
  SimRun run = runSim("--data-dir " + dir.string() + " --mode LEVEL --level 1 --frames 120");
  EXPECT_EQ(run.status, 4) << run.output;
  EXPECT_TRUE(says(run, "mission not finished")) << run.output;
  std::filesystem::remove_all(dir);
}

TEST(MissionRunTest, BadMissionArgumentsAndScriptsAreRefusedBeforeAnythingRuns) {
  auto dir = freshDir("mw-sim-e2e-refused");
  // Scripts get a directory of their own, because writing them into the data directory would
  // create it and spoil the last check.
  auto scripts = freshDir("mw-sim-e2e-scripts");
  // The arguments are an owning string because several are put together from temporary path
  // strings, which a bare pointer would outlive.
  struct Case {
    std::string arguments;
    const char* named;
  };
  // The script files are written while this table is built, each under its own name so that none
  // overwrites another. Script b opens with a valid wait, yet it is refused for its second line
  // before the first one runs.
  const Case cases[] = {
      {"--mode RACE", "--mode"},
      {"--level 2", "--level"},
      {"--mode LEVEL --level 31", "--level"},
      {"--mode LEVEL --script " + (scripts / "missing.script").string(), "cannot read"},
      {"--mode LEVEL --script " + writeScript(scripts, "wait soon\n", "a").string(),
       "line 1: 'soon' is not a number of seconds"},
      {"--mode LEVEL --script " + writeScript(scripts, "wait 1\nkey Up sideways\n", "b").string(),
       "line 2: 'sideways' is neither down nor up"},
      {"--mode LEVEL --script " + writeScript(scripts, "expect text Canvas \"open\n", "c").string(),
       "line 1: a quote is not closed"},
      {"--mode LEVEL --script " + writeScript(scripts, "jump\n", "d").string(),
       "line 1: 'jump' is not a command"},
  };
  for (const Case& c : cases) {
    SimRun run = runSim("--data-dir " + dir.string() + " " + c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments << ": " << run.output;
    EXPECT_TRUE(says(run, c.named)) << c.arguments << ": " << run.output;
  }
  // Checked once after all the cases, so a directory made by any one of them would be caught.
  EXPECT_FALSE(std::filesystem::exists(dir));
  std::filesystem::remove_all(scripts);
}

}  // namespace
