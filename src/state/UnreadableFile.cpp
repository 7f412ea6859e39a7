/*
 * Sets a file aside by renaming it within its directory; a failed rename is logged and returned as
 * false, not thrown.
 */
#include "state/UnreadableFile.h"

#include <system_error>

#include "platform/core/debug.h"

namespace game {

bool keepUnreadable(const std::filesystem::path& path) {
  std::filesystem::path kept = path;
  // Appends to the full name, keeping the extension: save.dat becomes save.dat.unreadable.
  kept += ".unreadable";
  std::error_code error;
  std::filesystem::rename(path, kept, error);
  if (error) {
    engine::Debug::logWarning("Unreadable file " + path.string() + " could not be kept aside: " +
                              error.message());
    return false;
  }
  engine::Debug::logWarning("Unreadable file kept as " + kept.string() +
                            "; starting from the defaults");
  return true;
}

}  // namespace game
