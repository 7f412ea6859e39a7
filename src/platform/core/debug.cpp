/*
 * Filters log lines by level and hands each survivor to one destination, the installed sink or
 * stderr. Everything goes through write, which reads one shared LogState; setSink swaps that
 * state's sink and threshold under the same mutex.
 */
#include "platform/core/debug.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine::Debug {
namespace {
// The log may be written from any thread (the ad network's callbacks log too).
struct LogState {
  std::mutex mutex;
  Sink sink;
  // Atomic because write and wants compare against it without taking the mutex.
  std::atomic<LogLevel> least{LogLevel::Info};
};

LogState& state() {
  static LogState instance;
  return instance;
}

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    case LogLevel::Info:
      break;
  }
  return "";
}

void writeToStderr(LogLevel level, const std::string& line) {
  std::fprintf(stderr, "%s%s\n", prefix(level), line.c_str());
}
}  // namespace

void write(LogLevel level, std::string_view message) {
  LogState& log = state();
  if (level < log.least) return;
  // Held through the output as well, so lines from different threads reach the sink one at a time
  // and setSink waits for a running call.
  std::lock_guard lock(log.mutex);
  std::string line(message);
  if (log.sink) {
    log.sink(level, line);
  } else {
    writeToStderr(level, line);
  }
}

void log(std::string_view message) { write(LogLevel::Info, message); }
void logWarning(std::string_view message) { write(LogLevel::Warning, message); }
void logError(std::string_view message) { write(LogLevel::Error, message); }

bool wants(LogLevel level) { return level >= state().least; }

Sink setSink(Sink sink, LogLevel least) {
  LogState& log = state();
  std::lock_guard lock(log.mutex);
  std::swap(log.sink, sink);
  log.least = least;
  return sink;
}

}  // namespace engine::Debug
