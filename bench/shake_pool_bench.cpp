// Camera shakes from a warm pool: starting a shake and playing it to its end, frame by
// frame, must neither allocate nor make scene objects.
#include <benchmark/benchmark.h>

#include "allocation_count.h"

#include "camera/Clock.h"
#include "camera/IPool.h"
#include "camera/MyCameraScript.h"
#include "camera/ShakeManager.h"
#include "platform/core/engine.h"
#include "platform/media/camera.h"

namespace {

using bench::allocations;

using namespace Tolvane::CameraShake;

constexpr double kFrame = 1.0 / 64.0;
constexpr int kShakesAtOnce = 4;

struct Rig {
  explicit Rig(engine::Engine& e) {
    engine::Engine::BuildScope scope(e);
    engine::Scene& s = e.activeScene();
    engine::GameObject& cam = s.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<engine::Camera>();
    cam.addComponent<game::MyCameraScript>();
    engine::GameObject& shakes = s.createObject("Shakes");
    shakes.addComponent<Clock>();
    manager = &shakes.addComponent<ShakeManager>();
    s.createObject("Bump", &shakes.transform()).addComponent<ShakeInfo>().ShakeDuration = 0.25f;
    s.createObject("Blast", &shakes.transform()).addComponent<ShakeInfo>().ShakeDuration = 0.5f;
    IPoolEntry entry;
    entry.Name = "Shake";
    entry.Object = engine::Prefab(
        "ShakeProcessor", [](engine::GameObject& root) { root.addComponent<ShakeProcessor>(); });
    entry.MinNumber = 2;
    entry.MaxNumber = kShakesAtOnce;
    s.createObject("Pool").addComponent<IPool>().entries.push_back(std::move(entry));
  }
  bool running() const {
    for (const auto& list : manager->ShakeProcessors) {
      if (!list.processors.empty()) return true;
    }
    return false;
  }
  // A burst of shakes, one of them from a position, played out to their end; returns how
  // many started and counts the frames it took.
  int cycle(engine::Engine& e) {
    int started = 0;
    for (int i = 0; i < kShakesAtOnce - 1; ++i) {
      started += manager->AddShake(i % 2 ? "Blast" : "Bump") != nullptr;
    }
    started += manager->AddShake(glm::vec3(3, 0, 3), "Bump") != nullptr;
    for (; running(); ++frames) e.step(kFrame);
    return started;
  }
  ShakeManager* manager = nullptr;
  long frames = 0;
};

void warmShakes(benchmark::State& state) {
  engine::Engine engine("bench");
  Rig rig(engine);
  engine.step(kFrame);
  rig.cycle(engine);  // the pool grows to its cap, the lists get their room
  std::size_t objects = engine.activeScene().objects().size();
  // Counted inside the cycles only: the benchmark's own loop may allocate.
  std::size_t allocated = 0;
  long started = 0;
  rig.frames = 0;
  for (auto _ : state) {
    std::size_t before = allocations;
    started += rig.cycle(engine);
    allocated += allocations - before;
  }
  auto cycles = static_cast<double>(state.iterations());
  std::size_t made = engine.activeScene().objects().size() - objects;
  state.counters["allocs/cycle"] = static_cast<double>(allocated) / cycles;
  state.counters["new objects"] = static_cast<double>(made);
  state.counters["shakes/cycle"] = static_cast<double>(started) / cycles;
  state.counters["frames/cycle"] = static_cast<double>(rig.frames) / cycles;
  if (started != kShakesAtOnce * state.iterations()) {
    state.SkipWithError("a shake did not start from the warm pool");
  } else if (allocated != 0 || made != 0) {
    state.SkipWithError("a warm shake cycle allocated or made scene objects");
  }
}
BENCHMARK(warmShakes)->Unit(benchmark::kMicrosecond);

}  // namespace
