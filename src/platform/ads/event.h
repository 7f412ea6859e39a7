#pragma once
// A multicast event of the ad network: every handler added runs each time the event is
// raised, once per add, so a handler added twice runs twice. Adding and removing are
// safe while the network thread raises it; a handler added during a raise waits for the
// next one.
#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::ads {

template <class... A>
class Event {
 public:
  using Handler = std::function<void(A...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Returns the id that remove takes.
  int add(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
  }
  void remove(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  std::size_t size() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }

  // The network's side: runs the handlers present when the raise begins, in the order
  // they were added, outside the lock so that they may add or remove handlers.
  void raise(A... args) const {
    std::vector<std::pair<int, Handler>> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = handlers_;
    }
    for (const auto& [id, handler] : snapshot) handler(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};

}  // namespace engine::ads
