#pragma once
#include <filesystem>

namespace game {

// Renames a saved file the game cannot read to "<name>.unreadable" (replacing an older
// one) and logs one warning naming it, so the defaults written next never destroy the
// player's progress silently. Returns false when the file could not be kept.
bool keepUnreadable(const std::filesystem::path& path);

}  // namespace game
