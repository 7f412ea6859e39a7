#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Renames a file that cannot be read to "<name>.unreadable", or to "<name>.unreadable.1",
// ".2", ... when that is taken, never replacing a copy kept before, and logs one warning
// naming both and the reason, so the defaults written next never destroy what the player
// had. A symbolic link is moved itself, never the file it leads to. Returns false when the
// file could not be moved.
bool keepUnreadableFile(const std::filesystem::path& path, std::string_view reason);

}  // namespace engine
