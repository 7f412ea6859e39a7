#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// Replaces the file at `path` with `bytes` so that a crash or power loss leaves either the
// old file or the new one, never a mix: the bytes go to a temporary file in the same
// folder, are flushed to disk, and the temporary file is renamed over the old one.
// Throws std::system_error naming the path on failure; the old file is then untouched
// and no temporary file is left behind.
void writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The whole content of the file, or nullopt when there is no file at `path`. Throws
// std::system_error when the file exists but cannot be read.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path);

}  // namespace engine
