/*
 * Reads, replaces or sets aside a saved file as raw bytes, with no knowledge of the record inside.
 */
#include "state/RecordFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "platform/core/debug.h"
#include "platform/device/atomic_file.h"

namespace game {

// No value means no file was found. An empty file gives an empty vector, and a file that cannot be
// opened throws.
std::optional<std::vector<std::uint8_t>> RecordFile::read(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

void RecordFile::write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  engine::writeFileAtomically(path, bytes);
}

bool RecordFile::keepUnreadable(const std::filesystem::path& path) {
  std::filesystem::path kept = path;
  // Appends to the file name itself, so save.Gd becomes save.Gd.unreadable in the same folder.
  kept += ".unreadable";
  std::error_code error;
  std::filesystem::rename(path, kept, error);
  if (error) {
    engine::Debug::logWarning("Unreadable file " + path.string() +
                              " could not be kept aside: " + error.message());
    return false;
  }
  engine::Debug::logWarning("Unreadable file kept as " + kept.string() +
                            "; starting from the defaults");
  return true;
}

}  // namespace game
