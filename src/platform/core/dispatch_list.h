#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

// The behaviours that define one per-frame callback, in creation order. A pass walks
// a stable list: behaviours added during it join after the pass, removed ones are
// skipped and compacted afterwards.
class DispatchList {
 public:
  void add(Behaviour* behaviour);
  void remove(Behaviour* behaviour);
  template <class Fn>
  void forEach(Fn&& fn) {
    iterating_ = true;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (Behaviour* behaviour = items_[i]) fn(*behaviour);
    }
    iterating_ = false;
    settle();
  }
  std::size_t size() const { return items_.size() + added_.size(); }

 private:
  void settle();
  void insertSorted(Behaviour* behaviour);

  std::vector<Behaviour*> items_;
  std::vector<Behaviour*> added_;
  bool iterating_ = false;
  bool holes_ = false;
};

}  // namespace engine
