#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine log: one plain-text line per call. Lines go to stderr unless a sink is set
// (tests capture them).
namespace Debug {
using Sink = std::function<void(LogLevel, const std::string&)>;
void log(std::string_view message);
void logWarning(std::string_view message);
void logError(std::string_view message);
void write(LogLevel level, std::string_view message);
// Returns the previous sink; an empty sink means stderr.
Sink setSink(Sink sink);
// For a program's own log: lines of `least` and above on stderr, marked as without a sink,
// the others dropped.
Sink stderrSink(LogLevel least);
}  // namespace Debug

}  // namespace engine
