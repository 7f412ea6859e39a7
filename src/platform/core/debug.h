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
// Returns the previous sink; an empty sink means stderr. Lines below `least` are dropped
// before anything is made of them (a program that wants only warnings and errors).
Sink setSink(Sink sink, LogLevel least = LogLevel::Info);
// Whether a line at this level goes anywhere: for a caller that builds one every step.
bool wants(LogLevel level);
}  // namespace Debug

}  // namespace engine
