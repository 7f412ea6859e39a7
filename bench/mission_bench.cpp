// A mission as the game plays it: the real environment scene with its whole HUD and the
// level's route, the player driving with the on-screen controls. Times one fixed step
// with and without the mission's own parts, the physics world alone, and opening the
// results screen with its save.
#include <benchmark/benchmark.h>

#include "allocation_count.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "content/GameContent.h"
#include "environment_boot.h"
#include "mission/CheckPoint.h"
#include "mission/CheckPointController.h"
#include "mission/CheckPointFreeMood.h"
#include "mission/CreateCheckPoint.h"
#include "mission/FinishLineController.h"
#include "mission/FinishPointMechanism.h"
#include "mission/FreeModeVehicleCreater.h"
#include "mission/Freemode.h"
#include "mission/FreemodeLevels.h"
#include "mission/GameOverMenuManager.h"
#include "mission/Goods2.h"
#include "mission/GoodsCollision.h"
#include "mission/GoodsCopntroller.h"
#include "mission/HudMenuManager.h"
#include "mission/IndicatorController.h"
#include "mission/Level.h"
#include "mission/Levelcheck.h"
#include "mission/LevelsManager.h"
#include "mission/NoVideoAlertDialogManager.h"
#include "mission/PauseMenuManager.h"
#include "mission/ReadyToGO.h"
#include "mission/ReviveMenuManager.h"
#include "mission/StartHider.h"
#include "mission/Timer.h"
#include "mission/VehicleSpawner.h"
#include "platform/core/engine.h"
#include "platform/packages/vehicle/car_controller.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/physics/physics.h"
#include "platform/testkit/world.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace {

using game::MConstants;

using bench::allocations;

constexpr double kStep = 0.02;  // one frame, one fixed step
// A timed mission would run out during a long run; the clock is wound back this often.
constexpr int kClockRewind = 1000;
// The timed mission with a checkpoint chain and one vehicle, no opponents.
constexpr int kLevel = 2;

class MissionScene {
 public:
  explicit MissionScene(int level)
      : content_(std::make_shared<const game::content::GameContent>(
            game::content::GameContent::embedded())) {
    // Only warnings are kept: the world's own record of every line would read as growth.
    bench::bootEnvironments(content_);
    MConstants::CurrentGameMode = game::GAME_MODES::LEVEL;
    MConstants::CurrentLevelNumber = level;
    record().LastUnlockedLevel = level;
    record().currentSelectLevel = level;
    engine::SceneManager::loadScene(MConstants::GetEnv() + 1);
    world_.step(kStep);
    world_.step(kStep);
  }

  // Through the briefing and the count-in, then gas and full right lock held, so the
  // car circles on open ground for as long as the run lasts.
  void startDriving() {
    world_.click("Canvas/Hud/MissionInfo/Start");
    if (!world_.runUntil([] { return MConstants::startgame; }, 15.0, kStep)) {
      throw std::runtime_error("the count-in never ended");
    }
    auto* buttons = at("Canvas/Hud/Controls").getComponent<engine::vehicle::DrivingButtons>();
    buttons->gas->press();
    buttons->right->press();
    world_.runFor(3.0, kStep);
    if (MConstants::isGameOver) throw std::runtime_error("the mission ended while warming up");
  }

  void step() { world_.step(kStep); }
  engine::vehicle::CarController& playerCar() {
    return *engine::findWithTag("Player")->getComponent<engine::vehicle::CarController>();
  }
  void rewindClock() { game::Timer::Instance->resetTime(); }

  engine::GameObject& at(std::string_view path) {
    engine::GameObject* object = world_.find(path);
    if (!object) throw std::runtime_error("nothing at " + std::string(path));
    return *object;
  }
  game::PlayerDataSerializeable& record() {
    return game::PlayerDataController::Instance->playerData;
  }

 private:
  engine::testkit::World world_;
  std::shared_ptr<const game::content::GameContent> content_;
};

template <class... Parts>
void disable(engine::Engine& engine) {
  engine.forEachLoadedObject([](engine::GameObject& object) {
    (
        [&] {
          for (Parts* part : object.getComponents<Parts>()) part->setEnabled(false);
        }(),
        ...);
  });
}

// Every behaviour of the mission's own parts; what is left runs as before: physics, the
// car and its controls, the cameras, the UI and the scenery.
void disableMissionParts() {
  disable<game::CheckPoint, game::CheckPointController, game::CheckPointFreeMood,
          game::CreateCheckPoint, game::FinishLineController, game::FinishPointMechanism,
          game::FreeModeVehicleCreater, game::Freemode, game::FreemodeLevels,
          game::GameOverMenuManager, game::Goods2, game::GoodsCollision, game::GoodsCopntroller,
          game::HudMenuManager, game::IndicatorController, game::Level, game::Levelcheck,
          game::LevelsManager, game::NoVideoAlertDialogManager, game::PauseMenuManager,
          game::ReadyToGO, game::ReviveMenuManager, game::StartHider, game::Timer,
          game::VehicleSpawner>(engine::Engine::require());
}

void drive(benchmark::State& state, MissionScene& mission, bool rewind) {
  const double iterations = static_cast<double>(state.max_iterations);
  const float clock = engine::Time::time();
  std::size_t before = allocations;
  int frames = 0;
  for (auto _ : state) {
    mission.step();
    if (rewind && ++frames % kClockRewind == 0) mission.rewindClock();
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations - before) / iterations;
  // Shown so a run can be seen to be what it claims: one fixed step a frame, the car moving.
  state.counters["steps/frame"] =
      (engine::Time::time() - clock) / engine::Time::fixedDeltaTime() / iterations;
  state.counters["km/h"] = mission.playerCar().speed();
  if (MConstants::isGameOver) state.SkipWithError("the mission ended during the run");
}

// The whole frame with its one fixed step, every part of the mission running.
void BM_MissionFixedStep(benchmark::State& state) {
  MissionScene mission(kLevel);
  mission.startDriving();
  drive(state, mission, true);
}
BENCHMARK(BM_MissionFixedStep)->Unit(benchmark::kMicrosecond);

// The same frame with the mission's own behaviours disabled: the difference to the one
// above is what they cost.
void BM_MissionFixedStepWithoutMissionParts(benchmark::State& state) {
  MissionScene mission(kLevel);
  mission.startDriving();
  disableMissionParts();
  drive(state, mission, false);
}
BENCHMARK(BM_MissionFixedStepWithoutMissionParts)->Unit(benchmark::kMicrosecond);

// The physics world's share of the same step, an untimed frame in between moving on.
void BM_MissionPhysicsOnly(benchmark::State& state) {
  MissionScene mission(kLevel);
  mission.startDriving();
  auto& physics = engine::PhysicsWorld::current();
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    mission.step();
    if (++frames % kClockRewind == 0) mission.rewindClock();
    state.ResumeTiming();
    physics.fixedStep(static_cast<float>(kStep));
    physics.afterFixedStep();
  }
}
BENCHMARK(BM_MissionPhysicsOnly)->Unit(benchmark::kMicrosecond);

// A won mission's results screen opening: outcome, reward, career step, the save.
void BM_OpenResultsScreen(benchmark::State& state) {
  MissionScene mission(kLevel);
  mission.startDriving();
  game::HudMenuManager& hud = *game::HudMenuManager::instance;
  for (auto _ : state) {
    state.PauseTiming();
    hud.gameOverMenu->setActive(false);
    mission.record().LastUnlockedLevel = kLevel;
    mission.record().currentSelectLevel = kLevel;
    MConstants::isPlayerWin = true;
    MConstants::isGameOver = false;
    state.ResumeTiming();
    hud.GameOver();
  }
  if (!hud.gameOverMenu->activeInHierarchy()) state.SkipWithError("the results never showed");
}
BENCHMARK(BM_OpenResultsScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
