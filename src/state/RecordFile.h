#pragma once
// Reading and writing one saved record file: whole-file replacement that never leaves
// a torn file, and an unreadable file kept aside rather than silently lost.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace game {

struct RecordFile {
  // The file's bytes, or nothing when there is no file. Throws when it exists but
  // cannot be read.
  static std::optional<std::vector<std::uint8_t>> read(const std::filesystem::path& path);
  // Replaces the file atomically; throws on failure, leaving the old file whole.
  static void write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
  // Renames the file to "<name>.unreadable" (replacing an older one) and logs one
  // warning naming it; returns false when it could not be kept.
  static bool keepUnreadable(const std::filesystem::path& path);
};

}  // namespace game
