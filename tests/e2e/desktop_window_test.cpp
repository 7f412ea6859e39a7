// The desktop game in a real window under Xvfb with Mesa's software renderer: a script
// plays into a mission and takes a screenshot, whose regions must show the sky, the
// ground and the HUD timer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/wait.h>

#include "platform/render/png_file.h"

namespace {

struct Outcome {
  int status;
  std::string output;
};

Outcome runCommand(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  std::string output;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
  const int status = pclose(pipe.release());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

bool onPath(const std::string& program) {
  return runCommand("command -v " + program + " >/dev/null").status == 0;
}

// The window's environment: software GL, and Mesa's and SDL's allocations kept until exit
// left out of the leak report (never the game's own). Mesa is built without frame
// pointers and unloads its driver before the report, so only the full unwinder can name
// those libraries; it is far too slow for a mission's start-up, so a run that builds a
// mission is not leak-checked here (the game's own code is, by every other test).
std::string windowed(const std::string& arguments, bool leakChecked) {
  const std::string sanitizers =
      leakChecked ? std::string("ASAN_OPTIONS=fast_unwind_on_malloc=0 LSAN_OPTIONS=suppressions=") +
                        MW_DESKTOP_LSAN
                  : std::string("ASAN_OPTIONS=detect_leaks=0");
  return "LIBGL_ALWAYS_SOFTWARE=1 " + sanitizers + " xvfb-run -a -s '-screen 0 1280x720x24' " +
         MW_GAME_PATH + " " + arguments;
}

struct Region {
  const char* name;
  int x0, y0, x1, y1;
};

// How many pixels of the region pass the test.
template <class Test>
int count(const engine::RgbaPicture& picture, const Region& r, Test test) {
  int n = 0;
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) n += test(picture.at(x, y)) ? 1 : 0;
  }
  return n;
}

class DesktopWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("xvfb-run"))
      GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    dir_ = std::filesystem::temp_directory_path() / ("mw-desktop-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path script(const std::string& text) {
    const auto path = dir_ / "play.txt";
    std::ofstream(path) << text;
    return path;
  }

  std::filesystem::path dir_;
};

TEST_F(DesktopWindowTest, AMissionShowsSkyGroundAndTheHudTimer) {
  const auto file = script("wait 1.0\nscreenshot mission.png\nquit\n");
  const Outcome run = runCommand(windowed("--data-dir " + (dir_ / "data").string() +
                                              " --mode LEVEL --level 1 --script " + file.string(),
                                          false));
  ASSERT_EQ(run.status, 0) << run.output;
  std::optional<engine::RgbaPicture> shot = engine::readPng(dir_ / "data" / "mission.png");
  ASSERT_TRUE(shot) << run.output;
  ASSERT_EQ(shot->width, 1280);
  ASSERT_EQ(shot->height, 720);
  const Region sky{"sky", 400, 70, 560, 110};
  const Region ground{"ground", 800, 600, 1000, 700};
  const Region timer{"timer", 600, 35, 680, 55};
  const int skyArea = (sky.x1 - sky.x0) * (sky.y1 - sky.y0);
  const int groundArea = (ground.x1 - ground.x0) * (ground.y1 - ground.y0);
  EXPECT_GT(count(*shot, sky, [](glm::u8vec4 p) { return p.b > 180 && p.b > p.r + 40; }),
            skyArea * 9 / 10);
  EXPECT_GT(count(*shot, ground, [](glm::u8vec4 p) { return p.r > p.b + 30 && p.g > p.b; }),
            groundArea * 9 / 10);
  // The timer's dark glyphs on the light sky.
  EXPECT_GT(count(*shot, timer, [](glm::u8vec4 p) { return p.r < 90 && p.g < 90 && p.b < 110; }),
            20);
}

// Leak-checked: a leak report would end the run with 1, not 3.
TEST_F(DesktopWindowTest, AFailedExpectEndsTheRunWithThreeAndNothingLeaks) {
  const auto file = script("wait 0.2\nexpect scene Nowhere\n");
  const Outcome run = runCommand(
      windowed("--data-dir " + (dir_ / "data").string() + " --script " + file.string(), true));
  EXPECT_EQ(run.status, 3) << run.output;
  EXPECT_NE(run.output.find("the scene is boot"), std::string::npos) << run.output;
}

TEST(DesktopHeadlessTest, HeadlessRunsTheHeadlessRunnerWithoutTheWindowsOptions) {
  const auto dir = std::filesystem::temp_directory_path() / "mw-desktop-headless";
  std::filesystem::remove_all(dir);
  const Outcome run = runCommand(std::string(MW_GAME_PATH) + " --headless --windowed --seed 7 " +
                                 "--data-dir " + dir.string() + " --frames 3");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("mudwhisker-sim"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("ran 3 frames"), std::string::npos) << run.output;
  std::filesystem::remove_all(dir);
}

}  // namespace
