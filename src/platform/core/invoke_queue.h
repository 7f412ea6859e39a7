#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace engine {

class Behaviour;
class Clock;

// Delayed calls by method name, due in scaled game time. A call knows its target by
// handle only, so it is dropped once the target is destroyed, and a behaviour made later
// at the same address never sees, cancels or runs a dead one's calls.
class InvokeQueue {
 public:
  explicit InvokeQueue(const Clock& clock) : clock_(clock) {}

  void schedule(Behaviour& target, std::string_view method, float delaySeconds,
                std::function<void()> fn);
  void cancel(const Behaviour& target, std::string_view method);
  void cancelAll(const Behaviour& target);
  bool isPending(const Behaviour& target, std::string_view method) const;
  // Runs the calls that are due, in due-time order, ties in scheduling order.
  void runDue();
  std::size_t count() const { return calls_.size(); }

 private:
  struct Call {
    double due = 0;
    std::uint64_t sequence = 0;
    int frame = 0;
    ObjectHandle target;
    std::string method;
    std::function<void()> fn;
    bool live = true;
  };
  bool isDue(const Call& call) const;
  void compact();

  const Clock& clock_;
  std::vector<Call> calls_;
  std::vector<std::size_t> due_;
  std::uint64_t sequence_ = 0;
};

}  // namespace engine
