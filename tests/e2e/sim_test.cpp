// The headless runner end to end: a first run leaves a real save the game reads back.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "e2e/sim_process.h"
#include "platform/device/atomic_file.h"
#include "state/SaveCodec.h"

namespace {

using e2e::runSim;
using e2e::says;
using e2e::SimRun;

TEST(SimTest, FirstRunLeavesASaveAndSaysWhere) {
  auto dir = e2e::freshDataDir("mw-sim-e2e");
  std::filesystem::remove_all(dir);
  SimRun run = runSim("--data-dir " + dir.string() + " --frames 30");
  ASSERT_EQ(run.status, 0) << run.output;
  auto save = dir / "GameState.Gd";
  EXPECT_NE(run.output.find(save.string()), std::string::npos) << run.output;
  auto bytes = engine::readFileBytes(save);
  ASSERT_TRUE(bytes.has_value());
  game::PlayerDataSerializeable record = game::decodeSave(*bytes);
  EXPECT_EQ(record.CarsList.size(), 5u);

  SimRun again = runSim("--data-dir " + dir.string() + " --frames 1");  // reads it back
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_EQ(engine::readFileBytes(save), bytes);
  std::filesystem::remove_all(dir);
}

TEST(SimTest, TheEngineLogsInformationLinesOnlyWhenAskedTo) {
  // A driven mission logs its tyre marks every physics step: shown with --verbose only.
  auto dir = e2e::freshDataDir("mw-sim-e2e-verbose");
  for (const bool verbose : {false, true}) {
    std::filesystem::remove_all(dir);
    SimRun run = runSim("--data-dir " + dir.string() + " --mode LEVEL --level 2 --frames 200" +
                        (verbose ? " --verbose" : ""));
    EXPECT_EQ(says(run, "Point ("), verbose) << run.output;
    EXPECT_TRUE(says(run, "vehicle: ")) << run.output;  // the story is told either way
  }
  std::filesystem::remove_all(dir);
}

TEST(SimTest, AFirstSaveThatCannotBeWrittenFailsTheRunAndSaysWhy) {
  auto dir = e2e::freshDataDir("mw-sim-e2e-unsaved");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The save leads into a folder that is not there: no save can be made, even by root.
  std::filesystem::create_symlink(dir / "gone" / "GameState.Gd", dir / "GameState.Gd");
  SimRun run = runSim("--data-dir " + dir.string() + " --frames 3");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("mudwhisker-sim: progress not saved: "), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("No such file or directory"), std::string::npos) << run.output;
  std::filesystem::remove_all(dir);
}

TEST(SimTest, BadArgumentsExitWithTwoAndAShortReason) {
  auto dir = e2e::freshDataDir("mw-sim-e2e-usage");
  std::filesystem::remove_all(dir);
  struct Case {
    const char* arguments;
    const char* named;  // what the message must point at
  };
  const Case cases[] = {
      {"--frames abc", "--frames: 'abc'"},         {"--frames -3", "--frames: '-3'"},
      {"--frames 1e99", "--frames: '1e99'"},       {"--frame-time nan", "--frame-time: 'nan'"},
      {"--frame-time inf", "--frame-time: 'inf'"}, {"--frame-time -0.5", "--frame-time: '-0.5'"},
      {"--frame-time 0", "--frame-time: '0'"},     {"--no-such-option", "--no-such-option"},
  };
  for (const Case& c : cases) {
    SimRun run = runSim("--data-dir " + dir.string() + " " + c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments << ": " << run.output;
    EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    EXPECT_LT(run.output.size(), 160u) << run.output;
  }
  EXPECT_FALSE(std::filesystem::exists(dir));  // refused before anything ran
}

}  // namespace
