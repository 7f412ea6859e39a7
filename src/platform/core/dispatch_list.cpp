/*
 * Keeps behaviours ordered by serial while callbacks add and remove them. During a pass add parks
 * newcomers in added_ and remove only blanks a slot; settle then closes the gaps and merges the
 * newcomers.
 */
#include "platform/core/dispatch_list.h"

#include <algorithm>

#include "platform/core/behaviour.h"

namespace engine {
namespace {
bool earlier(const Behaviour* a, const Behaviour* b) { return a->serial() < b->serial(); }
}  // namespace

void DispatchList::add(Behaviour* behaviour) {
  if (iterating_) {
    added_.push_back(behaviour);
  } else {
    insertSorted(behaviour);
  }
}

void DispatchList::insertSorted(Behaviour* behaviour) {
  // Nearly always the newest behaviour: append. One woken late goes to its place.
  if (items_.empty() || earlier(items_.back(), behaviour)) {
    items_.push_back(behaviour);
    return;
  }
  if (holes_) {
    std::erase(items_, nullptr);
    holes_ = false;
  }
  items_.insert(std::lower_bound(items_.begin(), items_.end(), behaviour, earlier), behaviour);
}

void DispatchList::remove(Behaviour* behaviour) {
  // A behaviour still parked has no slot in items_, so dropping it here is enough.
  if (auto it = std::find(added_.begin(), added_.end(), behaviour); it != added_.end()) {
    added_.erase(it);
    return;
  }
  // The slot is blanked, not erased: erasing during a pass would shift the next behaviour into the
  // visited index and skip it.
  auto it = std::find(items_.begin(), items_.end(), behaviour);
  if (it == items_.end()) return;
  *it = nullptr;
  holes_ = true;
  if (!iterating_) settle();
}

void DispatchList::settle() {
  if (holes_) {
    std::erase(items_, nullptr);
    holes_ = false;
  }
  for (Behaviour* behaviour : added_) insertSorted(behaviour);
  added_.clear();
}

}  // namespace engine
