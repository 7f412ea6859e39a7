// The save tool as a program: its exit codes and what it prints. What it computes is
// tested through SaveCodec and SaveJson directly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "state/fixture_files.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using game::testing::fixtureBytes;
using game::testing::fixturePath;

// The outcome of one run. A run cut off by the time limit carries the 124 of timeout, so it cannot
// pass for one of the tool's own codes 0, 1 or 2.
struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

class SaveTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and the process id keep tests that run in parallel processes out of each
    // other's files.
    folder_ = fs::temp_directory_path() /
              ("mw_save_tool_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(getpid()));
    // A process that died before TearDown may have left a folder of the same name, and its files
    // would spoil the checks on what exists.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Pastes the arguments unchanged into a shell command line, so a caller passes paths through
  // quoted(). Both output files are overwritten by the next run, which is why their text is
  // returned by value.
  ToolRun run(const std::string& arguments) const {
    const fs::path out = folder_ / "stdout";
    const fs::path err = folder_ / "stderr";
    // The time limit only keeps a tool that hangs from hanging the suite.
    const std::string command = std::string("timeout 30 '") + MW_SAVE_TOOL + "' " + arguments +
                                " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    // The status is -1 when the shell itself did not exit normally. The call above waits for the
    // command, so both files are complete when they are read here.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text(out), text(err)};
  }

  // A file that cannot be opened reads as an empty string, not as an error.
  static std::string text(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Single quotes keep spaces and shell signs in a path literal; the path must hold no single
  // quote itself.
  static std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

  fs::path folder_;
};

TEST_F(SaveTool, DumpsWritesAndChecks) {
  const ToolRun dump = run("dump " + quoted(fixturePath("save-default5.Gd")));
  EXPECT_EQ(dump.status, 0);
  // The printed text has to match the fixture to the byte, plus one closing newline.
  EXPECT_EQ(dump.out, game::testing::fixtureJson("save-default5.json") + "\n");

  const fs::path written = folder_ / "GameState.Gd";
  const ToolRun writing =
      run("write " + quoted(fixturePath("promo-two.json")) + " " + quoted(written));
  EXPECT_EQ(writing.status, 0) << writing.err;
  std::ifstream in(written, std::ios::binary);
  // Compared as raw bytes, so a change in the layout fails even if the file could still be read
  // back.
  EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}),
            fixtureBytes("promo-two.Gd"));

  const ToolRun check = run("check " + quoted(fixturePath("save-default5.Gd")));
  EXPECT_EQ(check.status, 0);
  EXPECT_NE(check.out.find("save record, 5 vehicles, 3 environments"), std::string::npos);
}

TEST_F(SaveTool, BadInputExitsWithOneAndOneLine) {
  const fs::path cut = folder_ / "cut.Gd";
  const auto bytes = fixtureBytes("promo-two.Gd");
  // Keeps the first 100 bytes, so the record ends too early. The stream is a temporary and closes
  // at the end of the statement, before the tool opens the file.
  std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 100);
  const fs::path badJson = folder_ / "bad.json";
  // Valid JSON with a number where the tool wants something else, so the failure comes from the
  // conversion and can name the place in the document.
  std::ofstream(badJson) << R"({"class":"PromoDataSrialized","value":{"PromoListList":5}})";
  const fs::path target = folder_ / "never.Gd";

  for (const std::string& arguments :
       {"check " + quoted(cut), "dump " + quoted(folder_ / "missing.Gd"),
        "write " + quoted(badJson) + " " + quoted(target)}) {
    const ToolRun result = run(arguments);
    EXPECT_EQ(result.status, 1) << arguments;
    // One newline means one line of message, with no usage text or second error after it.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_TRUE(result.out.empty()) << arguments;
  }
  EXPECT_NE(run("check " + quoted(cut)).err.find("cut.Gd: offset "), std::string::npos);
  EXPECT_NE(run("write " + quoted(badJson) + " " + quoted(target)).err.find("/value/PromoListList"),
            std::string::npos);
  // The input is refused before the output is created, so a failed write leaves no empty file
  // behind.
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(SaveTool, WhatIsNotARegularFileIsRefusedWithTheTrueReasonAndLeftAsItWas) {
  const fs::path fifo = folder_ / "fifo";
  // Opening a FIFO for reading blocks until a writer comes, so a tool that opened it first would
  // run into the time limit instead of giving a reason.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path deviceLink = folder_ / "GameState.Gd";
  // The link has the name of a real save but leads to a device; the expected message shows the
  // resolved target in brackets.
  fs::create_symlink("/dev/null", deviceLink);
  const std::string json = quoted(fixturePath("promo-two.json"));
  struct Case {
    std::string arguments;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"check " + quoted(fifo), "cannot read " + fifo.string() + ": not a regular file"},
      {"dump " + quoted(fifo), "cannot read " + fifo.string() + ": not a regular file"},
      {"check /dev/zero", "cannot read /dev/zero: not a regular file"},
      {"write " + json + " " + quoted(fifo),
       "cannot write " + fifo.string() + ": not a regular file"},
      {"write " + json + " " + quoted(deviceLink), "(/dev/null): not a regular file"},
  };
  for (const Case& c : cases) {
    const ToolRun result = run(c.arguments);
    EXPECT_EQ(result.status, 1) << c.arguments;
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    // Checked after each case: a tool that wrote a new file and renamed it over the target would
    // have replaced the FIFO or the link.
    EXPECT_TRUE(fs::is_fifo(fifo)) << c.arguments;
    EXPECT_TRUE(fs::is_symlink(deviceLink)) << c.arguments;
  }
}

TEST_F(SaveTool, WritesThroughALinkAndKeepsThePermissions) {
  const fs::path real = folder_ / "real.Gd";
  std::ofstream(real) << "old";
  // Set explicitly, because a file created anew would usually get wider permissions and the last
  // check would notice.
  fs::permissions(real, fs::perms(0600));
  const fs::path link = folder_ / "GameState.Gd";
  // The relative target is resolved from the folder of the link, not from the working directory of
  // the tool.
  fs::create_symlink("real.Gd", link);
  const ToolRun writing =
      run("write " + quoted(fixturePath("promo-two.json")) + " " + quoted(link));
  EXPECT_EQ(writing.status, 0) << writing.err;
  EXPECT_TRUE(fs::is_symlink(link));
  std::ifstream in(real, std::ios::binary);
  EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}),
            fixtureBytes("promo-two.Gd"));
  EXPECT_EQ(fs::status(real).permissions(), fs::perms(0600));
}

// Code 2 is for a command line that makes no sense, apart from the 1 for bad input; asking for
// help counts as success.
TEST_F(SaveTool, WrongUsageExitsWithTwo) {
  EXPECT_EQ(run("").status, 2);
  EXPECT_EQ(run("frobnicate x").status, 2);
  EXPECT_EQ(run("write only-one-argument").status, 2);
  EXPECT_EQ(run("--help").status, 0);
}

}  // namespace
}  // namespace game
