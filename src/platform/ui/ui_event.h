#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/object.h"

namespace engine {

using ListenerId = std::uint64_t;

// Logs a listener's exception as one error line naming the event and the widget's
// object, the way the engine reports a failing callback.
void reportListenerError(ObjectHandle owner, const char* eventName, const char* what);

// The listeners of one widget event. Invoking walks a snapshot, so listeners may add or
// remove listeners; a listener that throws is logged and the others still run.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  explicit UiEvent(const char* name) : name_(name) {}

  ListenerId add(Listener listener) {
    entries_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void remove(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
  }
  void clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }

  void invoke(ObjectHandle owner, Args... args) const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
      try {
        entry.listener(args...);
      } catch (const std::exception& e) {
        reportListenerError(owner, name_, e.what());
      } catch (...) {
        reportListenerError(owner, name_, "unknown exception");
      }
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };
  const char* name_;
  std::vector<Entry> entries_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
