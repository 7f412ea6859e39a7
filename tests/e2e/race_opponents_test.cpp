// The lap race with its opponents on the course: a record whose mode lets them race, and
// the autopilot still finishing first.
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

TEST(RaceOpponentsRun, WithTheOpponentsRacingTheAutopilotStillFinishesFirst) {
  auto dir = e2e::freshDataDir("mw-sim-e2e-opponents");
  std::filesystem::remove_all(dir);
  // A first mission writes the save; its mode is then changed to one the opponents race in.
  ASSERT_EQ(runSim("--data-dir " + dir.string() + " --mode LEVEL --level 1").status, 0);
  const auto file = dir / "GameState.Gd";
  auto bytes = engine::readFileBytes(file);
  ASSERT_TRUE(bytes);
  game::PlayerDataSerializeable record = game::decodeSave(*bytes);
  record.CurrentMode = 0;
  record.LastUnlockedLevel = 3;
  auto encoded = game::encodeSave(record);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(encoded.data()),
             static_cast<std::streamsize>(encoded.size()));

  SimRun run = runSim("--data-dir " + dir.string() + " --mode LEVEL --level 3");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(says(run, "lap: 3 of 3 done")) << run.output;
  EXPECT_TRUE(says(run, "mission over: won, position 1")) << run.output;
  EXPECT_FALSE(says(run, "error: ")) << run.output;
  EXPECT_FALSE(says(run, "warning: ")) << run.output;
  EXPECT_EQ(game::decodeSave(*engine::readFileBytes(file)).CurrentMode, 0) << "kept as written";
  std::filesystem::remove_all(dir);
}

}  // namespace
