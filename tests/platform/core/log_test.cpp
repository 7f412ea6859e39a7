// The engine log's floor: a program that wants only warnings and errors has the lines below
// dropped before anything is made of them, and the next sink set takes every line again.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/debug.h"

namespace {

using engine::LogLevel;
namespace Debug = engine::Debug;

TEST(DebugLog, LinesBelowTheFloorAreDroppedUntilTheNextSink) {
  std::vector<std::pair<LogLevel, std::string>> lines;
  const auto capture = [&](LogLevel level, const std::string& line) {
    lines.emplace_back(level, line);
  };
  Debug::Sink before = Debug::setSink(capture, LogLevel::Warning);
  EXPECT_FALSE(Debug::wants(LogLevel::Info));
  EXPECT_TRUE(Debug::wants(LogLevel::Warning));
  Debug::log("every step");
  Debug::logWarning("a bad file");
  Debug::logError("a fault");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::make_pair(LogLevel::Warning, std::string("a bad file")));
  EXPECT_EQ(lines[1].first, LogLevel::Error);

  Debug::setSink(capture);  // a sink of its own takes everything
  EXPECT_TRUE(Debug::wants(LogLevel::Info));
  Debug::log("every step");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2].second, "every step");
  Debug::setSink(std::move(before));
}

}  // namespace
