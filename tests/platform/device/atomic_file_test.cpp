#include "platform/device/atomic_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("mw_atomic_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  fs::path folder_;
};

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST_F(AtomicFileTest, CreatesThenReplacesTheWholeFileLeavingNoTemporaryFile) {
  const fs::path file = folder_ / "GameState.Gd";
  engine::writeFileAtomically(file, bytesOf("a much longer first version"));
  engine::writeFileAtomically(file, bytesOf("second"));
  EXPECT_EQ(engine::readFileBytes(file), bytesOf("second"));
  EXPECT_EQ(entries(), std::vector<std::string>{"GameState.Gd"});
}

TEST_F(AtomicFileTest, WritesAnEmptyFile) {
  const fs::path file = folder_ / "empty";
  engine::writeFileAtomically(file, {});
  EXPECT_EQ(engine::readFileBytes(file), std::vector<std::uint8_t>{});
}

TEST_F(AtomicFileTest, FailedReplaceKeepsWhatWasThereAndCleansUp) {
  // A folder in the way cannot be replaced by a file: the rename fails after the
  // temporary file was fully written.
  const fs::path blocked = folder_ / "blocked";
  fs::create_directory(blocked);
  std::ofstream(blocked / "inside") << "kept";
  EXPECT_THROW(engine::writeFileAtomically(blocked, bytesOf("new")), std::system_error);
  EXPECT_TRUE(fs::is_directory(blocked));
  EXPECT_TRUE(fs::exists(blocked / "inside"));
  EXPECT_EQ(entries(), std::vector<std::string>{"blocked"});
}

TEST_F(AtomicFileTest, MissingFolderIsReportedWithThePath) {
  const fs::path file = folder_ / "no" / "such" / "file";
  try {
    engine::writeFileAtomically(file, bytesOf("x"));
    FAIL() << "expected a failure";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
    EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
  }
}

TEST_F(AtomicFileTest, ReadingTellsMissingFromUnreadable) {
  EXPECT_EQ(engine::readFileBytes(folder_ / "absent"), std::nullopt);
  EXPECT_THROW(engine::readFileBytes(folder_), std::system_error);
}

}  // namespace
