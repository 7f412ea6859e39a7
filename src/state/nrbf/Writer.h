#pragma once

#include <cstdint>
#include <vector>

#include "state/nrbf/Document.h"

namespace game::nrbf {

// Writes the graph reachable from doc.root with the records, record order and object ids
// that .NET's BinaryFormatter produces for it: objects in breadth-first order behind
// references, strings inline on first use, class metadata once per class, null runs
// folded. Throws std::invalid_argument for a document whose values contradict its types.
std::vector<std::uint8_t> write(const Document& doc);

}  // namespace game::nrbf
