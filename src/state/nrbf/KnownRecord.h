#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "state/nrbf/Document.h"

namespace game::nrbf {

// A class as its typed record describes it, in bytes: from the member count to the end of
// the member types, as .NET writes them. A record that holds exactly these bytes is this
// class, with nothing to parse or copy; the reader gets such records from the caller for
// the classes it expects. The library ids inside are the stream's own, so they are left
// out of the bytes and checked by name.
struct KnownRecord {
  std::shared_ptr<const ClassInfo> info;
  std::vector<std::uint8_t> members;                           // library ids zeroed
  std::vector<std::pair<std::size_t, std::string>> libraries;  // where an id stands, its name

  static KnownRecord of(std::shared_ptr<const ClassInfo> info);
};

}  // namespace game::nrbf
