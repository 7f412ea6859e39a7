/*
 * Keeps delayed calls in one list and runs the due ones in a pass. Cancelling only clears a call's
 * live flag; the entry stays in calls_ until compact() at the end of runDue(), so the indices
 * gathered for a pass stay valid while it runs. Calls scheduled by a running call are appended and
 * wait for a later frame.
 */
#include "platform/core/invoke_queue.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/callback_guard.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/time.h"

namespace engine {

void InvokeQueue::schedule(Behaviour& target, std::string_view method, float delaySeconds,
                           std::function<void()> fn) {
  Call call;
  // A negative delay counts as zero. With the clock at 10, a delay of 0.5 is due at 10.5.
  call.due = clock_.time + static_cast<double>(std::max(0.0f, delaySeconds));
  call.sequence = ++sequence_;
  call.frame = clock_.frameCount;
  call.target = target.handle();
  call.method = std::string(method);
  call.fn = std::move(fn);
  calls_.push_back(std::move(call));
}

void InvokeQueue::cancel(const Behaviour& target, std::string_view method) {
  for (Call& call : calls_) {
    if (call.target == target.handle() && call.method == method) call.live = false;
  }
}

void InvokeQueue::cancelAll(const Behaviour& target) {
  for (Call& call : calls_) {
    if (call.target == target.handle()) call.live = false;
  }
}

bool InvokeQueue::isPending(const Behaviour& target, std::string_view method) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
    return call.live && call.target == target.handle() && call.method == method;
  });
}

bool InvokeQueue::isDue(const Call& call) const {
  // A call never runs in the frame that scheduled it, so a zero delay means next frame.
  return call.live && call.frame < clock_.frameCount && call.due <= clock_.time;
}

void InvokeQueue::runDue() {
  due_.clear();
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    if (isDue(calls_[i])) due_.push_back(i);
  }
  // Sorts indices, not calls, so calls_ keeps its order: calls scheduled with due times 2.0, 1.5
  // and 2.0 run as second, first, third.
  std::sort(due_.begin(), due_.end(), [this](std::size_t a, std::size_t b) {
    const Call& x = calls_[a];
    const Call& y = calls_[b];
    return x.due != y.due ? x.due < y.due : x.sequence < y.sequence;
  });
  for (std::size_t index : due_) {
    Call& call = calls_[index];
    if (!call.live) continue;  // cancelled by an earlier call of this pass
    // Cleared before the call runs, so this entry no longer counts as pending inside its own
    // callback, and compact() drops it even if the target is gone.
    call.live = false;
    auto* target = static_cast<Behaviour*>(resolveHandle(call.target));
    if (!target) continue;
    // The call may schedule more and so move calls_: keep what it needs.
    std::function<void()> fn = std::move(call.fn);
    std::string method = call.method;
    runGuarded(*target, method.c_str(), fn);
  }
  compact();
}

void InvokeQueue::compact() {
  std::erase_if(calls_, [](const Call& call) { return !call.live; });
}

}  // namespace engine
