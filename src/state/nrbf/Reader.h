#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <span>
#include <string_view>

#include "state/nrbf/Document.h"
#include "state/nrbf/KnownRecord.h"

namespace game::nrbf {

// The known description of a class (library empty for the system library), or nullptr.
// Classes written without member types (ClassWithMembers, SystemClassWithMembers) cannot be
// read without one, and their member names must match it. A class written with types that
// match it exactly shares it instead of getting a copy.
using LayoutLookup = std::function<std::shared_ptr<const ClassInfo>(std::string_view className,
                                                                    std::string_view library)>;

struct ReadOptions {
  LayoutLookup layouts;
  // Typed class records matched as bytes, and given the description they carry.
  std::span<const KnownRecord> known;
  // Where the document's memory comes from (see Document).
  std::pmr::memory_resource* memory = std::pmr::get_default_resource();
};

// Reads one object graph. Throws DecodeError on any malformed input; every count and
// length is checked against the remaining input before anything is allocated for it.
Document read(std::span<const std::uint8_t> bytes, const ReadOptions& options = {});

}  // namespace game::nrbf
