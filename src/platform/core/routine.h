#pragma once
// Frame-driven routines as C++20 coroutines. A routine runs synchronously up to its
// first suspension when started; the engine resumes it when its wait is over.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineEntry;

enum class WaitKind : std::uint8_t { None, Frame, Seconds, Realtime, Until, FixedStep, EndOfFrame };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  int frame = 0;                // frame in which the wait began
  std::uint64_t fixedStep = 0;  // fixed step in which the wait began
  double until = 0;             // scaled or real time at which it ends
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineEntry* entry = nullptr;
    std::exception_ptr error;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  // The caller hands the frame over to the scheduler.
  Handle release() { return std::exchange(handle_, {}); }

  // co_await on another routine runs it inside this one and resumes when it ends.
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Base of the engine's awaitables: records the wait on the routine's entry.
class RoutineAwaiter {
 public:
  explicit RoutineAwaiter(RoutineWait wait) : wait_(std::move(wait)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle);
  void await_resume() const noexcept {}

 private:
  RoutineWait wait_;
};

RoutineAwaiter nextFrame();
RoutineAwaiter waitSeconds(float seconds);    // scaled game time
RoutineAwaiter waitRealtime(double seconds);  // real time, whatever the time scale
RoutineAwaiter waitUntil(std::function<bool()> condition);
RoutineAwaiter waitFixedStep();
RoutineAwaiter endOfFrame();

}  // namespace engine
