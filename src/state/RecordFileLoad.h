#pragma once
// Loading one saved record file: absent, read, or unreadable and kept aside.
#include <exception>
#include <filesystem>

#include "platform/device/atomic_file.h"
#include "platform/device/unreadable_file.h"

namespace game {

enum class RecordLoad { Loaded, Missing, Unreadable };

// Decodes the file at path into record, which changes only on success. A file that
// exists but cannot be read or decoded is kept aside for the player, never lost.
template <class Record, class Decode>
RecordLoad loadRecordFile(const std::filesystem::path& path, Record& record, Decode decode) {
  try {
    auto bytes = engine::readFileBytes(path);
    if (!bytes) return RecordLoad::Missing;
    record = decode(*bytes);
    return RecordLoad::Loaded;
  } catch (const std::exception& e) {
    engine::keepUnreadableFile(path, e.what());
    return RecordLoad::Unreadable;
  }
}

}  // namespace game
