#pragma once
// Loading and saving one saved record file: absent, read, or unreadable and kept aside;
// written whole, or the reason kept.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/errors.h"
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

// Replaces the file with `bytes`. `error` keeps why the last write failed and is empty
// after one that succeeded; the failure is thrown on to the caller.
inline void saveRecordFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                           std::string& error) {
  try {
    engine::writeFileAtomically(path, bytes);
  } catch (const std::exception& e) {
    error = e.what();
    throw;
  }
  error.clear();
}

// The save of a record just built from the defaults. When it fails (an unwritable data
// folder, a full disk) the game still runs, on the record in memory, and the next save
// tries again; one warning says so.
template <class Save>
void saveDefaultsOrWarn(const std::filesystem::path& path, Save save) {
  try {
    save();
  } catch (const std::exception& e) {
    engine::refuseData(path.string(), std::string("cannot be written: ") + e.what(),
                       "playing on with the defaults in memory; the next save tries again");
  }
}

}  // namespace game
