/*
 * Checks the engine's device services: the data folder, link opening, quitting, reachability,
 * machine facts and screenshot names. Most of these are static calls, so the tests that use them
 * build a World first, and its temporary data folder takes the files they make. Links are tested
 * at two levels: Application::openURL records them and passes them to an installed callback, while
 * spawnUrlHandler starts a real child process, here a small script that writes down its arguments.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/application.h"
#include "platform/device/screenshots.h"
#include "platform/device/system_info.h"
#include "platform/device/url_opener.h"
#include "platform/testkit/world.h"

using engine::Application;
using engine::testkit::World;
namespace fs = std::filesystem;

namespace {

TEST(ApplicationTest, DataPathIsTheWorldsTempDirectoryAndIsMadeOnDemand) {
  World world;
  EXPECT_EQ(Application::dataPath(), world.dataDir());
  // Neither level exists yet, so both have to be created by the time dataPath returns.
  Application::setDataPath(world.dataDir() / "nested" / "deeper");
  EXPECT_TRUE(fs::is_directory(Application::dataPath()));
}

// The two base folders come in as arguments, so the cases don't touch the process environment. A
// null expected means the call must throw.
struct DataPathCase {
  const char* xdg;
  const char* home;
  const char* expected;
};
// Gives failures a readable parameter, and guards the null case because streaming a null char
// pointer is undefined.
void PrintTo(const DataPathCase& c, std::ostream* os) {
  *os << (c.expected ? c.expected : "(none)");
}

class DefaultDataPath : public ::testing::TestWithParam<DataPathCase> {};

TEST_P(DefaultDataPath, FollowsTheBaseDirectoryRules) {
  const DataPathCase& c = GetParam();
  if (c.expected) {
    EXPECT_EQ(engine::defaultDataPath(c.xdg, c.home), fs::path(c.expected));
  } else {
    EXPECT_THROW(engine::defaultDataPath(c.xdg, c.home), std::runtime_error);
  }
}

// A missing, empty or relative first folder falls back to the home folder; with neither there is
// nowhere to go and the call throws.
INSTANTIATE_TEST_SUITE_P(
    Device, DefaultDataPath,
    ::testing::Values(DataPathCase{"/data", "/home/p", "/data/mudwhisker"},
                      DataPathCase{nullptr, "/home/p", "/home/p/.local/share/mudwhisker"},
                      DataPathCase{"relative/dir", "/home/p", "/home/p/.local/share/mudwhisker"},
                      DataPathCase{"", "/home/p", "/home/p/.local/share/mudwhisker"},
                      DataPathCase{nullptr, nullptr, nullptr}));

TEST(ApplicationTest, OpenUrlRecordsAndHandsTheLinkToAnInstalledOpener) {
  World world;
  // No opener is installed yet, so this link is recorded but does not appear in opened.
  Application::openURL("https://play.google.com/store/apps/details?id=a");
  std::vector<std::string> opened;
  Application::setUrlOpener([&](const std::string& url) {
    // Stored before the throw, so the failing link still shows that the opener was reached.
    opened.push_back(url);
    if (url.find("fail") != std::string::npos) throw std::runtime_error("no handler");
  });
  Application::openURL("https://example.com/fail");
  // Shows that an opener that threw is still used for the next link.
  Application::openURL("https://example.com/b");

  EXPECT_EQ(Application::openedUrls(),
            (std::vector<std::string>{"https://play.google.com/store/apps/details?id=a",
                                      "https://example.com/fail", "https://example.com/b"}));
  EXPECT_EQ(opened,
            (std::vector<std::string>{"https://example.com/fail", "https://example.com/b"}));
  EXPECT_TRUE(world.logContains("Can't open 'https://example.com/fail': no handler"));
}

// A stand-in for xdg-open that writes its argument count and arguments, one a line,
// beside itself.
fs::path argumentRecorder(const fs::path& dir) {
  fs::path script = dir / "record-args";
  // The temporary stream closes at the end of this statement, so the script is complete before
  // anything runs it.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args\"\n";
  // Includes the execute bit, without which the script could not be started.
  fs::permissions(script, fs::perms::owner_all);
  return script;
}

std::string readText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(UrlOpenerTest, TheLinkArrivesAsOneArgumentAndNoShellRunsIt) {
  World world;
  fs::path recorder = argumentRecorder(world.dataDir());
  // Holds a space, command substitutions, separators, a pipe, quotes and a wildcard. A shell would
  // split, expand or run parts of it.
  const std::string url =
      "https://example.com/a b?x=1&y=$(touch pwned);touch pwned2|cat `id` 'q' \"r\" *";

  auto pid = engine::spawnUrlHandler(recorder.string(), url);
  ASSERT_TRUE(pid.has_value());
  int status = 0;
  // The child writes the args file, so it must have exited before that file is read.
  ASSERT_EQ(waitpid(*pid, &status, 0), *pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // The leading 1 is the argument count; the link follows unaltered.
  EXPECT_EQ(readText(world.dataDir() / "args"), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists(world.dataDir() / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists("pwned2"));
}

TEST(UrlOpenerTest, OnlyWebLinksAreHandedOver) {
  World world;
  fs::path recorder = argumentRecorder(world.dataDir());
  // An option look-alike, two other schemes and an empty string must all be refused before any
  // process starts, so no args file appears.
  for (const char* url : {"--help", "file:///etc/passwd", "javascript:alert(1)", ""}) {
    EXPECT_FALSE(engine::spawnUrlHandler(recorder.string(), url).has_value()) << url;
  }
  EXPECT_FALSE(fs::exists(world.dataDir() / "args"));
  // The link is acceptable here but the program is absent, so the failed start itself has to reach
  // the caller and the log.
  EXPECT_FALSE(engine::spawnUrlHandler("/nonexistent/opener", "https://example.com").has_value());
  EXPECT_TRUE(world.logContains("Can't start /nonexistent/opener"));
}

TEST(ApplicationTest, QuitIsAFlagTheAppsRead) {
  World world;
  EXPECT_FALSE(Application::isQuitRequested());
  // The test carries on after this call, since quitting just raises a flag.
  Application::quit();
  EXPECT_TRUE(Application::isQuitRequested());
  EXPECT_EQ(Application::internetReachability(), engine::Reachability::ViaLocalAreaNetwork);
  Application::setInternetReachability(engine::Reachability::NotReachable);
  EXPECT_EQ(Application::internetReachability(), engine::Reachability::NotReachable);
}

TEST(SystemInfoTest, DescribesThisMachineUntilATestSaysOtherwise) {
  World world;
  // The real values differ by machine, so they are checked for being present and positive; the
  // setters then replace them exactly.
  EXPECT_FALSE(engine::SystemInfo::operatingSystem().empty());
  EXPECT_GT(engine::SystemInfo::systemMemorySize(), 0);
  engine::SystemInfo::setOperatingSystem("Android OS 8.1.0 / API-27");
  engine::SystemInfo::setSystemMemorySize(1023);
  EXPECT_EQ(engine::SystemInfo::operatingSystem(), "Android OS 8.1.0 / API-27");
  EXPECT_EQ(engine::SystemInfo::systemMemorySize(), 1023);
}

TEST(ScreenshotsTest, PicturesGoIntoTheDataDirectoryWhateverTheNameSays) {
  World world;
  std::vector<engine::Screenshots::Request> captured;
  engine::Screenshots::setCaptureHook(
      [&](const engine::Screenshots::Request& request) { captured.push_back(request); });
  // The folders in the name are dropped and the last part is kept, so the result stays inside the
  // data folder.
  fs::path shot = engine::Screenshots::capture("../../elsewhere/2024-05-01_10-20-30.png", 4);

  EXPECT_EQ(shot, world.dataDir() / "2024-05-01_10-20-30.png");
  ASSERT_EQ(captured.size(), 1u);
  EXPECT_EQ(captured[0].path, shot);
  EXPECT_EQ(captured[0].superSize, 4);
  EXPECT_EQ(engine::Screenshots::requests().size(), 1u);
  // Nothing is left after the last slash, so there is no file name to use.
  EXPECT_THROW(engine::Screenshots::capture("shots/"), std::invalid_argument);
}

TEST(ScreenshotsTest, ANameTakenOnDiskOrByARequestGetsTheNextNumber) {
  World world;
  using engine::Screenshots;
  const std::string name = "2024-05-01_10-20-30.png";
  EXPECT_EQ(Screenshots::unusedName(name), name);
  std::ofstream(world.dataDir() / name) << "a picture of an earlier frame";
  // The number goes before the extension and starts at 2. Once -2 is requested as well, the search
  // moves on to -3.
  EXPECT_EQ(Screenshots::unusedName(name), "2024-05-01_10-20-30-2.png");
  Screenshots::capture("2024-05-01_10-20-30-2.png", 4);  // asked for, not written yet
  EXPECT_EQ(Screenshots::unusedName(name), "2024-05-01_10-20-30-3.png");
  // Folders are stripped before the comparison, so this is the same name as above.
  EXPECT_EQ(Screenshots::unusedName("../elsewhere/" + name), "2024-05-01_10-20-30-3.png");
}

}  // namespace
