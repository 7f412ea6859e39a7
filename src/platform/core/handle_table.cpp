/*
 * Gives each added object a slot and a generation, reusing the most recently freed slot first.
 */
#include "platform/core/handle_table.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextGeneration{0};
}

ObjectHandle HandleTable::add(Object* object) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  // Starts at 1, because generation 0 is the null handle.
  std::uint64_t generation = ++nextGeneration;
  slots_[index] = {generation, object};
  return {index, generation};
}

void HandleTable::remove(ObjectHandle handle) {
  // Stops a second remove of the same handle from listing its slot twice in free_.
  if (find(handle) == nullptr) return;
  slots_[handle.slot] = {};
  free_.push_back(handle.slot);
}

}  // namespace engine
