#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

namespace engine {

// Why a file was refused where errno has no word for it.
enum class FileError { NotRegularFile = 1 };
const std::error_category& fileErrorCategory();
std::error_code make_error_code(FileError error);

// Replaces the file at `path` with `bytes` so that a crash or power loss leaves either the
// old file or the new one, never a mix: the bytes go to a temporary file in the same
// folder, are flushed to disk, and the temporary file is renamed over the old one.
// - A symbolic link is written through: the file it names (at the end of a chain of
//   links) is replaced and the link stays.
// - Anything there that is not a regular file (a folder, a FIFO, a device) is refused
//   before anything is written.
// - The new file keeps the old one's permissions (and its owner where that is allowed).
// - Temporary files of this target left by a writer that died are removed.
// Throws std::system_error naming the path on failure; the old file is then untouched
// and no temporary file is left behind.
void writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The whole content of the file, or nullopt when there is no file at `path`. Throws
// std::system_error when the file exists but cannot be read, or is not a regular file
// (never waiting on a FIFO or a device).
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path);

}  // namespace engine

namespace std {
template <>
struct is_error_code_enum<engine::FileError> : true_type {};
}  // namespace std
