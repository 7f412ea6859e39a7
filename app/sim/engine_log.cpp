/*
 * Installs a log sink that keeps its own copy of the flag, since it runs after showEngineLog()
 * returns.
 */
#include "engine_log.h"

#include "platform/core/debug.h"

namespace sim {

void showEngineLog(bool information) {
  engine::Debug::setSink([information](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Info && !information) return;
    engine::Debug::writeToStderr(level, line);
  });
}

}  // namespace sim
