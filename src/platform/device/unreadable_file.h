#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Renames a file that cannot be read to "<name>.unreadable" (replacing an older one) and
// logs one warning naming both and the reason, so the defaults written next never
// destroy what the player had. Returns false when the file could not be moved.
bool keepUnreadableFile(const std::filesystem::path& path, std::string_view reason);

}  // namespace engine
