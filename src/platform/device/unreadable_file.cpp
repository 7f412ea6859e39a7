#include "platform/device/unreadable_file.h"

#include <string>
#include <system_error>

#include "platform/core/debug.h"

namespace engine {

bool keepUnreadableFile(const std::filesystem::path& path, std::string_view reason) {
  std::filesystem::path kept = path;
  kept += ".unreadable";
  std::error_code error;
  std::filesystem::rename(path, kept, error);
  std::string outcome =
      error ? "could not move it aside (" + error.message() + ")" : "kept it as " + kept.string();
  Debug::logWarning(path.string() + " is unreadable (" + std::string(reason) + "); " + outcome +
                    " and starting from the defaults");
  return !error;
}

}  // namespace engine
