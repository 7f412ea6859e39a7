// A save killed at any moment leaves the old file or the new one, whole, and the next
// save clears what the killed one left.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/atomic_file.h"
#include "state/SaveCodec.h"

namespace {

game::PlayerDataSerializeable recordWithGold(int gold, std::size_t cars) {
  game::PlayerDataSerializeable record;
  record.PlayerGold = gold;
  for (std::size_t i = 0; i < cars; ++i) record.CarsList.add({static_cast<int>(i) + 1});
  return record;
}

TEST(SaveInterruptionTest, AKilledWriterNeverLeavesATornFile) {
  auto dir = std::filesystem::temp_directory_path() / ("mw-interrupt-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto path = dir / "GameState.Gd";
  // Two records of different sizes, so a torn file could not pass for either.
  const auto a = game::encodeSave(recordWithGold(1, 5));
  const auto b = game::encodeSave(recordWithGold(2, 40));
  engine::writeFileAtomically(path, a);

  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      for (int i = 0;; ++i) engine::writeFileAtomically(path, i % 2 ? a : b);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    auto bytes = engine::readFileBytes(path);
    ASSERT_TRUE(bytes.has_value()) << "round " << round;
    ASSERT_TRUE(*bytes == a || *bytes == b)
        << "round " << round << ": " << bytes->size() << " bytes";
  }
  engine::writeFileAtomically(path, a);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    left.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(left, std::vector<std::string>{"GameState.Gd"});
  std::filesystem::remove_all(dir);
}

}  // namespace
