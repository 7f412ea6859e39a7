// A mission frame as the desktop game draws it: the real environment scene of the race
// with the most opponents (topped up to five from its own, so the player races five), the
// player circling near the start, the scene drawn at 1280 x 720 through Mesa's software
// renderer. Reports the median frame and how much of it is the engine's step (behaviours,
// physics, UI layout), the physics alone and the drawing (sent and finished). The
// on-screen widgets are not drawn here: that is the UI renderer's own cost.
//
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x720x24'
//   build/render-rel/bench/frame_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "environment_boot.h"
#include "platform/core/engine.h"
#include "platform/media/quality_settings.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/physics/physics_world.h"
#include "platform/render/gl.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/window.h"
#include "platform/testkit/world.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace {

using game::MConstants;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
constexpr int kOpponents = 5;
// Where a copied opponent starts beside the one it copies, metres to its right per copy.
constexpr float kCopyOffset = 7.0f;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// The race with the most opponents, topped up to five with copies of its own beside them.
std::shared_ptr<const game::content::GameContent> raceContent(int& level) {
  game::content::GameContent content = game::content::GameContent::embedded();
  auto& missions = content.missions.missions;
  auto most = std::max_element(missions.begin(), missions.end(), [](const auto& a, const auto& b) {
    return a.opponents.size() < b.opponents.size();
  });
  if (most == missions.end() || most->opponents.empty()) throw std::runtime_error("no race");
  level = most->level;
  const std::size_t own = most->opponents.size();
  for (std::size_t i = own; i < kOpponents; ++i) {
    game::content::Opponent copy = most->opponents[i % own];
    const float heading = glm::radians(copy.start.euler.y);
    const glm::vec3 right{std::cos(heading), 0.0f, -std::sin(heading)};
    copy.start.position += right * kCopyOffset * static_cast<float>(i / own);
    most->opponents.push_back(copy);
  }
  return std::make_shared<const game::content::GameContent>(std::move(content));
}

class DrawnMission {
 public:
  explicit DrawnMission(int quality)
      : window_(engine::WindowOptions{.width = 1280, .height = 720}) {
    int level = 0;
    content_ = raceContent(level);
    bench::bootEnvironments(content_);
    MConstants::CurrentGameMode = game::GAME_MODES::LEVEL;
    MConstants::CurrentLevelNumber = level;
    auto& record = game::PlayerDataController::Instance->playerData;
    record.LastUnlockedLevel = level;
    record.currentSelectLevel = level;
    engine::SceneManager::loadScene(MConstants::GetEnv() + 1);
    world_.step(kFrame);
    world_.step(kFrame);
    // The spawner sets the mission's level; the one asked for is what is measured.
    engine::QualitySettings::setQualityLevel(quality);
    renderer_ = std::make_unique<engine::SceneRenderer>();
    world_.engine().setRenderHook([this] {
      const Clock::time_point start = Clock::now();
      renderer_->draw(window_.drawableSize());
      glFinish();  // the software renderer's threads are done with the frame
      lastRender_ = millisecondsSince(start);
    });
    if (auto* start = world_.find("Canvas/Hud/MissionInfo/Start");
        start && start->activeInHierarchy())
      world_.click("Canvas/Hud/MissionInfo/Start");
    if (!world_.runUntil([] { return MConstants::startgame; }, 20.0, kFrame))
      throw std::runtime_error("the count-in never ended");
    auto* buttons =
        world_.find("Canvas/Hud/Controls")->getComponent<engine::vehicle::DrivingButtons>();
    // Gas and full right lock: the car circles near the start for as long as the run lasts.
    buttons->gas->press();
    buttons->right->press();
    world_.runFor(2.0, kFrame);
  }
  ~DrawnMission() {
    world_.engine().setRenderHook({});
    renderer_.reset();
  }

  // One frame: the engine's step with its drawing, then the picture onto the window.
  double frame(double& render) {
    const Clock::time_point start = Clock::now();
    world_.step(kFrame);
    window_.swap();
    render = lastRender_;
    return millisecondsSince(start);
  }
  const engine::SceneRenderer& renderer() const { return *renderer_; }

 private:
  engine::Window window_;
  engine::testkit::World world_;
  std::shared_ptr<const game::content::GameContent> content_;
  std::unique_ptr<engine::SceneRenderer> renderer_;
  double lastRender_ = 0.0;
};

// Argument: the quality level. 2 is what a mission sets by default ("Medium"), 6 the
// settings menu's high quality ("Cinematic").
void BM_MissionFrame(benchmark::State& state) {
  std::unique_ptr<DrawnMission> mission;
  try {
    mission = std::make_unique<DrawnMission>(static_cast<int>(state.range(0)));
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  std::vector<double> frames, renders, steps;
  for (auto _ : state) {
    double render = 0.0;
    frames.push_back(mission->frame(render));
    renders.push_back(render);
    steps.push_back(frames.back() - render);
  }
  // Physics alone, on the same scene: one fixed step, as often as frames get one.
  auto& physics = engine::PhysicsWorld::current();
  std::vector<double> physicsSteps;
  for (int i = 0; i < 200; ++i) {
    double render = 0.0;
    mission->frame(render);
    const Clock::time_point start = Clock::now();
    physics.fixedStep(engine::Time::fixedDeltaTime());
    physics.afterFixedStep();
    physicsSteps.push_back(millisecondsSince(start));
  }
  const double frame = median(frames);
  const double perFrame = kFrame / engine::Time::fixedDeltaTime();
  state.counters["frame_ms"] = frame;
  state.counters["render_ms"] = median(renders);
  state.counters["step_ms"] = median(steps);
  state.counters["physics_ms"] = median(physicsSteps) * perFrame;
  state.counters["render_share"] = median(renders) / frame;
  state.counters["physics_share"] = median(physicsSteps) * perFrame / frame;
  const auto& last = mission->renderer().lastFrame();
  state.counters["meshes"] = last.drawn;
  state.counters["particles"] = last.particles;
  state.counters["scene_px"] = last.scenePixels.x * last.scenePixels.y;
}
BENCHMARK(BM_MissionFrame)->Arg(2)->Arg(6)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
