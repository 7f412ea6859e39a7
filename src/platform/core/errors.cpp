/*
 * Builds the text for both kinds of failure: throwUsage throws it, refuseData logs it as a warning
 * and returns.
 */
#include "platform/core/errors.h"

#include "platform/core/debug.h"
#include "platform/core/game_object.h"

namespace engine {

void throwUsage(std::string_view type, std::string_view method, const GameObject* where,
                std::string_view what) {
  std::string message = std::string(type) + "." + std::string(method);
  if (where) message += " on '" + where->path() + "'";
  message += ": " + std::string(what);
  throw UsageError(message);
}

void refuseData(std::string_view source, std::string_view what, std::string_view fallback) {
  std::string line = std::string(source) + ": " + std::string(what);
  // An empty fallback leaves out the semicolon as well, so the line ends after what was refused.
  if (!fallback.empty()) line += "; " + std::string(fallback);
  Debug::logWarning(line);
}

}  // namespace engine
