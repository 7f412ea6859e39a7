#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/object.h"

namespace engine {

// Slots for live objects. Generations come from one process-wide counter, so a handle
// kept across engines (a static instance field in a test, say) can never alias a newer
// object that reuses its slot.
class HandleTable {
 public:
  ObjectHandle add(Object* object);
  void remove(ObjectHandle handle);
  Object* find(ObjectHandle handle) const {
    if (handle.generation == 0 || handle.slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.slot];
    return slot.generation == handle.generation ? slot.object : nullptr;
  }
  std::uint64_t nextSerial() { return ++serials_; }
  // Slots holding an object now; soaks read it to see that nothing outlives its scene.
  std::size_t liveCount() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    std::uint64_t generation = 0;
    Object* object = nullptr;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::uint64_t serials_ = 0;
};

}  // namespace engine
