/*
 * Connects coroutines to their scheduler through RoutineEntry, which holds a stack of nested
 * coroutine handles and the current wait. Awaiting a RoutineAwaiter stores its wait in the entry;
 * awaiting another Routine pushes that child on the stack and starts it at once.
 */
#include "platform/core/routine.h"

#include "platform/core/engine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // The frame owned so far must be destroyed before its handle is overwritten, or it would leak.
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
  RoutineEntry* entry = parent.promise().entry;
  // Gives up ownership, so this Routine's destructor won't destroy a frame the stack now refers
  // to.
  Handle child = release();
  child.promise().entry = entry;
  entry->stack.push_back(child);
  // The child starts with no wait pending, whatever the parent last waited for.
  entry->wait = {};
  return child;  // the child runs now; the scheduler resumes the parent when it ends
}

void RoutineAwaiter::await_suspend(Routine::Handle handle) {
  handle.promise().entry->wait = std::move(wait_);
}

namespace {
RoutineWait waitOf(WaitKind kind, double until = 0, std::function<bool()> condition = {}) {
  const Clock& clock = Engine::require().clock();
  RoutineWait wait;
  wait.kind = kind;
  // Stamped when the awaiter is made, not when it is awaited, so a stored awaiter counts from its
  // creation.
  wait.frame = clock.frameCount;
  wait.fixedStep = clock.fixedSteps;
  wait.until = until;
  wait.condition = std::move(condition);
  return wait;
}
}  // namespace

RoutineAwaiter nextFrame() { return RoutineAwaiter(waitOf(WaitKind::Frame)); }

RoutineAwaiter waitSeconds(float seconds) {
  return RoutineAwaiter(waitOf(WaitKind::Seconds, Time::time() + static_cast<double>(seconds)));
}

RoutineAwaiter waitRealtime(double seconds) {
  return RoutineAwaiter(waitOf(WaitKind::Realtime, Time::realtimeSinceStartup() + seconds));
}

RoutineAwaiter waitUntil(std::function<bool()> condition) {
  return RoutineAwaiter(waitOf(WaitKind::Until, 0, std::move(condition)));
}

RoutineAwaiter waitFixedStep() { return RoutineAwaiter(waitOf(WaitKind::FixedStep)); }

RoutineAwaiter endOfFrame() { return RoutineAwaiter(waitOf(WaitKind::EndOfFrame)); }

}  // namespace engine
