/*
 * Checks whole-file writes and reads against real files in a folder made afresh for each test. A
 * write must replace the content completely, follow links to the file they name, keep its
 * permissions and leave no temporary file behind. Targets that are not regular files must be
 * refused with a std::system_error that names the path. Most tests arrange the folder, make one or
 * two calls and compare what is in it afterwards, using the fixture's listing helpers.
 */
#include "platform/device/atomic_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder name, so tests of this suite running side by side
    // don't share one.
    folder_ = fs::temp_directory_path() /
              ("mw_atomic_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before TearDown may have left.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Directory order is unspecified, so callers compare a single name, a size or a set.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  // Every name in the folder with its kind and, for a link, where it leads.
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> kinds;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const fs::path& path = entry.path();
      // Looks at the link itself and not at its target, so a link that leads nowhere is listed
      // too. File contents and the insides of subfolders are not covered.
      kinds[path.filename().string()] =
          fs::is_symlink(path) ? "link to " + fs::read_symlink(path).string()
                               : std::to_string(static_cast<int>(fs::symlink_status(path).type()));
    }
    return kinds;
  }

  fs::path folder_;
};

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST_F(AtomicFileTest, CreatesThenReplacesTheWholeFileLeavingNoTemporaryFile) {
  const fs::path file = folder_ / "GameState.Gd";
  engine::writeFileAtomically(file, bytesOf("a much longer first version"));
  // Shorter than the first version, so writing over the old bytes without cutting the file would
  // leave a visible tail.
  engine::writeFileAtomically(file, bytesOf("second"));
  EXPECT_EQ(engine::readFileBytes(file), bytesOf("second"));
  EXPECT_EQ(entries(), std::vector<std::string>{"GameState.Gd"});
}

TEST_F(AtomicFileTest, WritesAnEmptyFile) {
  const fs::path file = folder_ / "empty";
  engine::writeFileAtomically(file, {});
  // The result must hold an empty vector, which differs from the nullopt given for a missing file.
  EXPECT_EQ(engine::readFileBytes(file), std::vector<std::uint8_t>{});
}

TEST_F(AtomicFileTest, FailedReplaceKeepsWhatWasThereAndCleansUp) {
  // A folder in the way cannot be replaced by a file.
  const fs::path blocked = folder_ / "blocked";
  fs::create_directory(blocked);
  // A file inside keeps the folder from being empty and shows afterwards that its contents were
  // left alone.
  std::ofstream(blocked / "inside") << "kept";
  EXPECT_THROW(engine::writeFileAtomically(blocked, bytesOf("new")), std::system_error);
  EXPECT_TRUE(fs::is_directory(blocked));
  EXPECT_TRUE(fs::exists(blocked / "inside"));
  // The temporary file must be gone even though the replacement failed.
  EXPECT_EQ(entries(), std::vector<std::string>{"blocked"});
}

TEST_F(AtomicFileTest, MissingFolderIsReportedWithThePath) {
  const fs::path file = folder_ / "no" / "such" / "file";
  try {
    engine::writeFileAtomically(file, bytesOf("x"));
    FAIL() << "expected a failure";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
    // The message has to name the file asked for, not just a temporary name or the folder.
    EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
  }
}

TEST_F(AtomicFileTest, ReadingTellsMissingFromUnreadable) {
  // A missing file is an ordinary result, while a path that exists but can't be read as a file is
  // an error.
  EXPECT_EQ(engine::readFileBytes(folder_ / "absent"), std::nullopt);
  EXPECT_THROW(engine::readFileBytes(folder_), std::system_error);
}

// The error a call throws, or a default code when it throws none.
std::error_code errorOf(const std::function<void()>& call, std::string* what = nullptr) {
  // Other exception types pass through and fail the test. When nothing is thrown, what is left
  // untouched.
  try {
    call();
  } catch (const std::system_error& error) {
    if (what) *what = error.what();
    return error.code();
  }
  return {};
}

TEST_F(AtomicFileTest, WhatIsNotARegularFileIsNeverReplaced) {
  // The enum value converts to a std::error_code, so the cases can hold it beside standard codes.
  const std::error_code notRegular = engine::FileError::NotRegularFile;
  struct Case {
    const char* target;
    std::function<void(const fs::path&)> make;  // puts something at the target
    std::error_code expected;
  };
  const std::vector<Case> cases = {
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, notRegular},
      {"device link", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, notRegular},
      {"link to a fifo",
       [this](const fs::path& p) {
         ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0600), 0);
         // A relative link target is resolved from the link's own folder, so this leads to the
         // pipe made above.
         fs::create_symlink("pipe", p);
       },
       notRegular},
      {"folder link",
       [this](const fs::path& p) {
         fs::create_directory(folder_ / "inside");
         fs::create_directory_symlink("inside", p);
       },
       std::make_error_code(std::errc::is_a_directory)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    // Each case starts from an empty folder, so the pipe or folder of an earlier one can't affect
    // the snapshot.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const fs::path target = folder_ / c.target;
    c.make(target);
    // Taken once the obstacle is in place, so any difference later comes from the write.
    const auto before = snapshot();
    std::string what;
    EXPECT_EQ(errorOf([&] { engine::writeFileAtomically(target, bytesOf("new")); }, &what),
              c.expected);
    // The error names the path the caller gave, even where that is a link to something else.
    EXPECT_NE(what.find(target.string()), std::string::npos) << what;
    EXPECT_EQ(snapshot(), before);
    // Replacing the link's target by a rename would turn the device into a plain file, which this
    // would reveal.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
  }
}

TEST_F(AtomicFileTest, ALinkIsWrittenThroughToTheFileItNames) {
  struct Case {
    const char* label;
    std::function<void()> make;  // leaves "GameState.Gd" leading to "real.Gd"
  };
  const std::vector<Case> cases = {
      {"relative link", [this] { fs::create_symlink("real.Gd", folder_ / "GameState.Gd"); }},
      {"absolute link",
       [this] { fs::create_symlink(folder_ / "real.Gd", folder_ / "GameState.Gd"); }},
      {"chain of links",
       [this] {
         fs::create_directory(folder_ / "sub");
         // Resolved from inside sub, so the chain runs from GameState.Gd to sub/middle and back up
         // to real.Gd. Resolving it from the outer folder would miss the file.
         fs::create_symlink("../real.Gd", folder_ / "sub" / "middle");
         fs::create_symlink("sub/middle", folder_ / "GameState.Gd");
       }},
  };
  // In the second round the links lead to a file that does not exist, and the write has to create
  // it there rather than replace the link.
  for (const bool targetExists : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.label) + (targetExists ? "" : " to a file not made yet"));
      fs::remove_all(folder_);
      fs::create_directories(folder_);
      c.make();
      if (targetExists) std::ofstream(folder_ / "real.Gd") << "old";
      const auto links = snapshot();

      engine::writeFileAtomically(folder_ / "GameState.Gd", bytesOf("through"));
      EXPECT_EQ(engine::readFileBytes(folder_ / "real.Gd"), bytesOf("through"));
      EXPECT_TRUE(fs::is_symlink(folder_ / "GameState.Gd"));
      auto after = snapshot();
      // real.Gd may be new, so it is taken out of both snapshots and the rest must match exactly.
      after.erase("real.Gd");
      auto expected = links;
      expected.erase("real.Gd");
      EXPECT_EQ(after, expected);  // the links as they were, no temporary file left
    }
  }
}

TEST_F(AtomicFileTest, ALinkLoopIsRefused) {
  fs::create_symlink("b", folder_ / "a");
  fs::create_symlink("a", folder_ / "b");
  // Following the links has to stop with an error, as a leads to b and b back to a.
  EXPECT_EQ(errorOf([&] { engine::writeFileAtomically(folder_ / "a", bytesOf("x")); }),
            std::errc::too_many_symbolic_link_levels);
  // Both links are still there and no temporary file has joined them.
  EXPECT_EQ(entries().size(), 2u);
}

TEST_F(AtomicFileTest, ARewrittenFileKeepsItsPermissions) {
  const fs::path file = folder_ / "GameState.Gd";
  // The link leads nowhere until the first write creates the file.
  fs::create_symlink("GameState.Gd", folder_ / "link");
  // A replacement is a new file with permissions of its own, so the old ones must be carried over.
  // 0604 and 0751 are unlikely to arise from default creation, which makes a lost mode show.
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0604), fs::perms(0751)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    engine::writeFileAtomically(file, bytesOf("first"));
    fs::permissions(file, mode);
    engine::writeFileAtomically(file, bytesOf("second"));
    EXPECT_EQ(fs::status(file).permissions(), mode);
    // Writing through the link must keep the mode of the file it leads to.
    engine::writeFileAtomically(folder_ / "link", bytesOf("third"));
    EXPECT_EQ(fs::status(file).permissions(), mode);
    // The next mode then starts with a newly created file.
    fs::remove(file);
  }
}

TEST_F(AtomicFileTest, TemporaryFilesOfADeadWriterGoWithTheNextSave) {
  // Both fit the full pattern: a dot, the target's name, ".tmp" and exactly 16 lowercase hex
  // digits. The names in kept break one part each, such as 15 or 17 digits or capitals, apart from
  // the first, which fits but is locked.
  const std::vector<std::string> abandoned = {".GameState.Gd.tmp0123456789abcdef",
                                              ".GameState.Gd.tmpffffffff00000000"};
  // Another writer's file at work right now, and names that only look alike.
  const std::vector<std::string> kept = {
      ".GameState.Gd.tmpaaaaaaaabbbbbbbb",  ".GameState.Gd.tmp0123456789abcde",
      ".GameState.Gd.tmp0123456789abcdef0", ".GameState.Gd.tmp0123456789ABCDEF",
      "GameState.Gd.tmp0123456789abcdef",   ".Promodata.Gd.tmp0123456789abcdef",
      ".GameState.Gd.tmq0123456789abcdef",  "GameState.Gd.unreadable"};
  for (const auto& names : {abandoned, kept}) {
    for (const auto& name : names) std::ofstream(folder_ / name) << "left";
  }
  const int live = ::open((folder_ / kept[0]).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(live, 0);
  // An flock lock belongs to the open file description, so a second open of the same file
  // conflicts even within this process. That lets the test play another writer, provided the
  // descriptor stays open until the save is done.
  ASSERT_EQ(::flock(live, LOCK_EX), 0);

  engine::writeFileAtomically(folder_ / "GameState.Gd", bytesOf("saved"));
  ::close(live);
  // Just the two abandoned files may vanish; the saved file is the one addition.
  std::set<std::string> expected(kept.begin(), kept.end());
  expected.insert("GameState.Gd");
  const auto names = entries();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
}

TEST_F(AtomicFileTest, ReadingRefusesWhatIsNotARegularFileWithTheTrueReason) {
  std::string what;
  EXPECT_EQ(errorOf([&] { engine::readFileBytes(folder_); }), std::errc::is_a_directory);
  // This device never reports an end, so its type has to be checked before reading until the end
  // of the file.
  EXPECT_EQ(errorOf([&] { engine::readFileBytes("/dev/zero"); }, &what),
            engine::FileError::NotRegularFile);
  EXPECT_EQ(what, "cannot read /dev/zero: not a regular file");

  // A FIFO with no writer: opening it must not wait for one. The wait below only keeps
  // a regression from hanging the suite; on timeout a writer is opened to free the reader.
  const fs::path fifo = folder_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Runs on a thread of its own so that this one can give up waiting.
  auto result =
      std::async(std::launch::async, [&] { return errorOf([&] { engine::readFileBytes(fifo); }); });
  // The writer is opened without blocking, which succeeds only when a reader is present, so the
  // rescue can't hang either. Without it, get below would wait for the stuck thread.
  if (result.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
    ADD_FAILURE() << "reading a FIFO waited for a writer";
    ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
  }
  EXPECT_EQ(result.get(), engine::FileError::NotRegularFile);
}

}  // namespace
