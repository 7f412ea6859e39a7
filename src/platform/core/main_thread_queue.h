#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// The one thread-safe way into the engine: other threads post work, the main thread
// runs it once per frame in posting order.
class MainThreadQueue {
 public:
  static void post(std::function<void()> fn);
  // Main thread: runs everything posted so far; work posted meanwhile waits a frame.
  static void drain();
  static void clear();
  static std::size_t pending();
};

}  // namespace engine
