// The desktop game in a real window under Xvfb with Mesa's software renderer, played by a
// script as a player plays it: key presses and mouse clicks on the window, from the main
// menu into the first mission, which the runner's autopilot drives to its results. The
// screenshots taken on the way must show what each screen is for, checked by regions and
// their colours. Every run is leak-checked: desktop_lsan.supp leaves out of the report
// the system's graphics, window and desktop-bus libraries by name, never the game's code
// (which the game keeps nameable by holding those libraries loaded until it exits).
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "platform/device/atomic_file.h"
#include "platform/render/png_file.h"
#include "state/SaveCodec.h"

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

// Software GL on a 1280 x 720 screen, the leak checker on with the system's suppressions.
// Each test is its own process, and ctest runs several at once: each looks for a free
// display from a number of its own, so two never race for the same one.
std::string underXvfb(const std::string& command) {
  return std::string("LIBGL_ALWAYS_SOFTWARE=1 LSAN_OPTIONS=suppressions=") + MW_DESKTOP_LSAN +
         " xvfb-run -a -n " + std::to_string(100 + getpid() % 4000) +
         " -s '-screen 0 1280x720x24' " + command;
}

std::string game(const std::string& arguments) {
  return std::string(MW_GAME_PATH) + " " + arguments;
}

// Where each text stands in the output, in order; npos from the first one missing.
std::size_t inOrder(const std::string& output, const std::vector<std::string>& texts) {
  std::size_t at = 0;
  for (const std::string& text : texts) {
    at = output.find(text, at);
    if (at == std::string::npos) return at;
  }
  return at;
}

using Look = bool (*)(glm::u8vec4);

// A region of a screenshot that must show something, by the colour of its pixels.
struct Region {
  const char* what;
  int x0, y0, x1, y1;
  Look looks;
  double share;  // at least this part of the region looks so
};

double shareLooking(const engine::RgbaPicture& picture, const Region& r) {
  int n = 0;
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) n += r.looks(picture.at(x, y)) ? 1 : 0;
  }
  return static_cast<double>(n) / ((r.x1 - r.x0) * (r.y1 - r.y0));
}

// The buttons' warm orange.
bool buttonOrange(glm::u8vec4 p) { return p.r > 190 && p.g > 120 && p.g < 200 && p.b < 110; }
// Text: dark, whatever lies under it.
bool dark(glm::u8vec4 p) { return p.r < 90 && p.g < 90 && p.b < 110; }
// The first vehicle's red paint.
bool vehicleRed(glm::u8vec4 p) { return p.r > 90 && p.r > 2 * p.g && p.r > 2 * p.b; }
// The checkpoint arrow's yellow.
bool arrowYellow(glm::u8vec4 p) { return p.r > 200 && p.g > 150 && p.b < 90; }

void expectShows(const std::filesystem::path& file, const std::vector<Region>& regions,
                 const std::string& output) {
  const std::optional<engine::RgbaPicture> shot = engine::readPng(file);
  ASSERT_TRUE(shot) << file << " was not written\n" << output;
  ASSERT_EQ(shot->width, 1280);
  ASSERT_EQ(shot->height, 720);
  for (const Region& region : regions) {
    EXPECT_GE(shareLooking(*shot, region), region.share)
        << file.filename() << " does not show " << region.what;
  }
}

class DesktopWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("xvfb-run"))
      GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    dir_ = std::filesystem::temp_directory_path() / ("mw-desktop-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(data());
    // The ads' connectivity probe fails at once without a request: no network, and the
    // same menus on every run.
    std::ofstream(data() / "settings.json") << R"({"connectivityProbe": "offline:"})";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path data() const { return dir_ / "data"; }

  // A fixed frame time and seed: the same frames on every run, however slow the machine.
  Outcome play(const std::string& arguments, const std::string& script) {
    const auto file = dir_ / "play.txt";
    std::ofstream(file) << script;
    return runCommand(underXvfb(game(kSteady + " --data-dir " + data().string() + " " + arguments +
                                     " --script " + file.string())));
  }

  static inline const std::string kSteady = "--seed 7 --frame-time 0.0333333";
  std::filesystem::path dir_;
};

TEST_F(DesktopWindowTest, FromTheMainMenuThroughTheFirstMissionToItsResults) {
  const Outcome run = play("", R"(wait 1
tap CrossPromotion/Backdrop/Window/Close
wait 0.3
screenshot menu.png
tap Canvas/MainMenu/Play
wait 0.3
tap Canvas/ModeSelection/Career
wait 0.3
tap Canvas/EnvironmentSelection/Levels/Level1/Current
autopilot on
wait for Canvas/Hud/Timer 60
wait 7
screenshot mission.png
wait for Canvas/Hud/Results/Panel/Continue 300
expect text Canvas/Hud/Results/Panel/Win/Title "Mission Complete"
screenshot results.png
)");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(
      inOrder(run.output, {"scene UISCENE(ORG)", "menu: MainMenu", "promotion: closed",
                           "menu: ModeSelection", "menu: EnvironmentSelection", "pop-up: Loading",
                           "scene Offroad_Jeep_Env: LEVEL mode, level 1", "checkpoint: Checkpoint1",
                           "results: Won", "save: GameState.Gd, last unlocked level 2"}),
      std::string::npos)
      << run.output;
  expectShows(data() / "menu.png",
              {{"the play button", 500, 310, 580, 400, buttonOrange, 0.9},
               {"the settings button", 40, 620, 120, 700, buttonOrange, 0.2},
               {"the coin counter", 930, 35, 990, 55, dark, 0.01}},
              run.output);
  expectShows(data() / "mission.png",
              {{"the vehicle", 570, 360, 710, 400, vehicleRed, 0.8},
               {"the timer's digits", 600, 35, 680, 55, dark, 0.01},
               {"the checkpoint arrow", 590, 310, 690, 345, arrowYellow, 0.1}},
              run.output);
  expectShows(data() / "results.png", {{"the reason", 540, 190, 740, 210, dark, 0.01}}, run.output);
}

// The window closed mid-mission, by its close button (the script's quit sends the same
// event) or by a terminal's SIGTERM: the game exits 0 and the save is the one the
// mission's start wrote, whole, with no temporary file beside it.
TEST_F(DesktopWindowTest, ClosingTheWindowMidMissionExitsZeroAndLeavesTheSaveWhole) {
  struct Case {
    const char* how;
    const char* script;
    bool signal;
  };
  const Case cases[] = {
      {"close button", "autopilot on\nwait for Canvas/Hud/Timer 60\nwait 8\nquit\n", false},
      {"SIGTERM", "autopilot on\nwait 600\n", true},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(data() / "GameState.Gd");
    const auto file = dir_ / "play.txt";
    std::ofstream(file) << c.script;
    const std::string command = game(kSteady + " --data-dir " + data().string() +
                                     " --mode LEVEL --level 1 --script " + file.string());
    // The signal comes once the vehicle is on the road.
    const auto log = dir_ / "log.txt";
    const std::string signalled =
        "sh -c '" + command + " >" + log.string() + " 2>&1 & pid=$!; " +
        "for i in $(seq 1800); do grep -q \"vehicle: \" " + log.string() +
        " && break; sleep 0.1; done; kill -TERM $pid; wait $pid; s=$?; cat " + log.string() +
        "; exit $s'";
    const Outcome run = runCommand(underXvfb(c.signal ? signalled : command));
    EXPECT_EQ(run.status, 0) << c.how << "\n" << run.output;
    // Closed with the vehicle on the road, before the results could save anything.
    EXPECT_NE(run.output.find("vehicle: "), std::string::npos) << c.how << "\n" << run.output;
    EXPECT_EQ(run.output.find("results:"), std::string::npos) << c.how << "\n" << run.output;
    const auto bytes = engine::readFileBytes(data() / "GameState.Gd");
    ASSERT_TRUE(bytes) << c.how;
    const game::PlayerDataSerializeable record = game::decodeSave(*bytes);
    EXPECT_EQ(record.LastUnlockedLevel, 1) << c.how;
    EXPECT_EQ(record.CurrentEnvironment, 1) << c.how;
    for (const auto& entry : std::filesystem::directory_iterator(data())) {
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
          << c.how << ": " << entry.path();
    }
  }
}

// F12 anywhere, and Ctrl+S in a mission (the game's promotional screenshot key), write PNGs
// of the window into the data directory, named by the date and time: F12's at the window's
// size, S's at four times it. S alone is the WASD brake and takes no picture.
TEST_F(DesktopWindowTest, TheScreenshotKeysWritePicturesIntoTheDataDirectory) {
  const Outcome run = play("--mode LEVEL --level 1", R"(autopilot on
wait for Canvas/Hud/Timer 60
wait 7
key F12 down
wait 0.2
key F12 up
wait 0.2
key S down
wait 0.2
key S up
wait 0.2
key LeftControl down
key S down
wait 0.2
key S up
key LeftControl up
wait 0.2
)");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::regex f12(R"(mudwhisker-\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png)");
  const std::regex s(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png)");
  int f12Shots = 0, sShots = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data())) {
    const std::string name = entry.path().filename().string();
    const bool isF12 = std::regex_match(name, f12);
    const bool isS = std::regex_match(name, s);
    if (!isF12 && !isS) continue;
    const std::optional<engine::RgbaPicture> shot = engine::readPng(entry.path());
    ASSERT_TRUE(shot) << name;
    const int times = isS ? 4 : 1;
    EXPECT_EQ(shot->width, 1280 * times) << name;
    EXPECT_EQ(shot->height, 720 * times) << name;
    (isF12 ? f12Shots : sShots) += 1;
  }
  EXPECT_EQ(f12Shots, 1) << run.output;
  EXPECT_EQ(sShots, 1) << run.output;
}

TEST_F(DesktopWindowTest, AFailedExpectEndsTheRunWithThree) {
  const Outcome run = play("", "wait 0.2\nexpect scene Nowhere\n");
  EXPECT_EQ(run.status, 3) << run.output;
  EXPECT_NE(run.output.find("the scene is UISCENE(ORG)"), std::string::npos) << run.output;
}

// SDL would draw off screen without a display: a game nobody sees, running until killed
// (here after two minutes).
TEST(DesktopHeadlessTest, WithoutADisplayTheWindowRefusesToStartAndTouchesNoSave) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("mw-desktop-no-display-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  const Outcome run =
      runCommand("timeout 120 env -u DISPLAY -u WAYLAND_DISPLAY LSAN_OPTIONS=suppressions=" +
                 std::string(MW_DESKTOP_LSAN) + " " + game("--data-dir " + dir.string()));
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("mudwhisker: no display to open a window on"), std::string::npos)
      << run.output;
  EXPECT_FALSE(std::filesystem::exists(dir)) << run.output;
  std::filesystem::remove_all(dir);
}

TEST(DesktopHeadlessTest, HeadlessRunsTheHeadlessRunnerWithoutTheWindowsOptions) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("mw-desktop-headless-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  const Outcome run = runCommand(std::string(MW_GAME_PATH) + " --headless --windowed --seed 7 " +
                                 "--data-dir " + dir.string() + " --frames 3");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("mudwhisker-sim"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("ran 3 frames"), std::string::npos) << run.output;
  std::filesystem::remove_all(dir);
}

}  // namespace
