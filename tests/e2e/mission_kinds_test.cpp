// The kinds of mission the later levels bring, each played end to end by the runner's
// autopilot in its environment scene: a pick-up run through its pick point, a crane that
// loads the dog before the drive, and a survival mission won by outlasting its clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/sim_process.h"

namespace {

using e2e::runSim;
using e2e::says;
using e2e::SimRun;

struct KindCase {
  const char* kind;
  int level;
  std::vector<std::string> said;
  std::vector<std::string> notSaid;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.kind << " level " << c.level; }

class MissionKindsRun : public testing::TestWithParam<KindCase> {};

TEST_P(MissionKindsRun, TheAutopilotWinsTheMission) {
  const KindCase& c = GetParam();
  auto dir = e2e::freshDataDir("mw-sim-e2e-" + std::string(c.kind));
  std::filesystem::remove_all(dir);
  SimRun run =
      runSim("--data-dir " + dir.string() + " --mode LEVEL --level " + std::to_string(c.level));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(says(run, "mission over: won")) << run.output;
  EXPECT_TRUE(says(run, "results: Won")) << run.output;
  for (const std::string& line : c.said) EXPECT_TRUE(says(run, line)) << line << "\n" << run.output;
  for (const std::string& line : c.notSaid) {
    EXPECT_FALSE(says(run, line)) << line << "\n" << run.output;
  }
  EXPECT_FALSE(says(run, "error: ")) << run.output;
  EXPECT_FALSE(says(run, "warning: ")) << run.output;
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MissionKindsRun,
    testing::Values(
        KindCase{"pickup", 6, {"checkpoint: PickPoint1 passed", "checkpoint: Finish passed"}, {}},
        KindCase{"crane",
                 7,
                 {"autopilot: watches the crane load the dog", "checkpoint: Finish passed"},
                 {}},
        // The clock runs out on the road: the finish is never reached.
        KindCase{
            "survival", 10, {"checkpoint: Checkpoint1 passed"}, {"checkpoint: Finish passed"}}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.kind); });

}  // namespace
