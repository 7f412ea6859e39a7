#pragma once
// A seeded engine for tests: an empty active scene named "test", a fresh temporary
// data directory, the log captured line by line.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/analytics.h"
#include "platform/core/engine.h"

namespace engine::testkit {

struct LogEntry {
  LogLevel level;
  std::string text;
};

class World {
 public:
  explicit World(std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  void step(double realSeconds = 1.0 / 60);
  void runFor(double realSeconds, double frameSeconds = 1.0 / 60);
  bool runUntil(std::function<bool()> done, double timeoutSeconds, double frameSeconds = 1.0 / 60);

  Engine& engine() { return *engine_; }
  Scene& scene();
  GameObject* find(std::string_view path);
  void click(std::string_view path);

  const std::vector<std::string>& logLines() const { return lines_; }
  const std::vector<LogEntry>& logEntries() const { return entries_; }
  bool logContains(std::string_view text) const;
  // Every event sent to the analytics service, in order.
  const std::vector<AnalyticsEvent>& analyticsEvents() const { return Analytics::events(); }
  std::filesystem::path dataDir() const { return dataDir_; }

 private:
  std::filesystem::path dataDir_;
  std::vector<std::string> lines_;
  std::vector<LogEntry> entries_;
  Debug::Sink previousSink_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testkit
