#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "state/nrbf/Document.h"

namespace game::nrbf {

// Writes the graph reachable from doc.root with the records, record order and object ids
// that .NET's BinaryFormatter produces for it: objects in breadth-first order behind
// references, strings inline on first use, class metadata once per class, null runs
// folded. Throws std::invalid_argument for a document whose values contradict its types.
std::vector<std::uint8_t> write(const Document& doc);

// The ids of the libraries written so far, by name.
using LibraryIds = std::span<const std::pair<std::string_view, std::int32_t>>;

// Single records exactly as write() puts them, for callers that write a fixed graph of
// their own: the stream header, a library, and the record that describes `info` for the
// object `id`, naming its libraries by the ids in `libraries`.
std::vector<std::uint8_t> streamHeader(std::int32_t rootId);
std::vector<std::uint8_t> libraryRecord(std::int32_t id, std::string_view name);
std::vector<std::uint8_t> classRecord(const ClassInfo& info, std::int32_t id, LibraryIds libraries);

}  // namespace game::nrbf
