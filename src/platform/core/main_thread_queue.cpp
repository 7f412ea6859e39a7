/*
 * Collects actions under a mutex and runs them on the thread that drains. drain() swaps the posted
 * list with the emptied running list and unlocks before calling anything, so an action can post
 * again without deadlock and that work waits for the next drain.
 */
#include "platform/core/main_thread_queue.h"

#include <exception>

#include "platform/core/debug.h"
#include "platform/core/process_reset.h"

namespace engine {
namespace {
struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> posted;
  std::vector<std::function<void()>> running;
};

// A function-local static is built on first use, so even a post during static initialisation finds
// it ready.
Queue& queue() {
  static Queue instance;
  return instance;
}

// Work posted for an engine that is gone never reaches the next one.
[[maybe_unused]] const bool registered = ProcessReset::add([] { MainThreadQueue::clear(); });
}  // namespace

void MainThreadQueue::post(std::function<void()> fn) {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  q.posted.push_back(std::move(fn));
}

void MainThreadQueue::drain() {
  Queue& q = queue();
  {
    std::lock_guard lock(q.mutex);
    if (q.posted.empty()) return;
    std::swap(q.posted, q.running);
  }
  for (auto& fn : q.running) {
    // Caught per action, so one that throws doesn't stop the rest of the batch.
    try {
      fn();
    } catch (const std::exception& e) {
      Debug::logError(std::string("Exception in main-thread action: ") + e.what());
    } catch (...) {
      Debug::logError("Exception in main-thread action: unknown exception");
    }
  }
  q.running.clear();
}

void MainThreadQueue::clear() {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  q.posted.clear();
}

std::size_t MainThreadQueue::pending() {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  return q.posted.size();
}

}  // namespace engine
