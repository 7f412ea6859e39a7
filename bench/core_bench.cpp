// One engine frame with many behaviours that define update, plus delayed calls and
// routines resuming every frame.
#include <benchmark/benchmark.h>

#include "allocation_count.h"

#include "platform/core/engine.h"

namespace {

using bench::allocations;

struct Ticker : engine::Behaviour {
  int ticks = 0;
  void update() override { ++ticks; }
};

// Keeps one delayed call and one routine pending for as long as the object lives.
struct Busy : engine::Behaviour {
  int calls = 0;
  void start() override {
    startRoutine(loop());
    reschedule();
  }
  void reschedule() {
    // Each call books its successor, since a single invoke would run Tick just once.
    invoke("Tick", 0.0f, [this] {
      ++calls;
      reschedule();
    });
  }
  engine::Routine loop() {
    // Never returns; the co_await is what hands control back to the engine each time round.
    for (;;) co_await engine::nextFrame();
  }
};

void frame(benchmark::State& state) {
  engine::Engine engine("bench");
  engine::Time::setTimeScale(0.0f);  // no fixed steps: measure the update pass
  auto behaviours = static_cast<int>(state.range(0));
  for (int i = 0; i < behaviours; ++i) {
    engine.activeScene().createObject("t").addComponent<Ticker>();
  }
  for (int i = 0; i < 100; ++i) engine.activeScene().createObject("b").addComponent<Busy>();
  for (int i = 0; i < 10; ++i) engine.step(1.0 / 60);  // reach steady state
  // Read after the warm-up, so building the scene isn't charged to the timed frames.
  std::size_t before = allocations;
  for (auto _ : state) engine.step(1.0 / 60);
  state.counters["allocs/frame"] =
      static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
  // Inverted rate: elapsed time over frames times Tickers, so a 20 us frame with 1000 reads 20 ns.
  // The 100 Busy objects' cost is included but not divided for.
  state.counters["ns/update"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * behaviours,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
