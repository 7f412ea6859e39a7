// The opponents' driver on a mission's navigation mesh: a 240 m field with rocks carved
// out of it, a 12-waypoint loop of 60 m radius, brake zones on it, and five opponents,
// each a car with its control hub and driver. Measured three seconds into the run, so
// everyone is moving.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_source.h"
#include "platform/packages/vehicle/brake_zone.h"
#include "platform/packages/vehicle/car_builder.h"
#include "platform/packages/vehicle/waypoints_container.h"
#include "platform/physics/physics.h"
#include "platform/testkit/world.h"
#include "world/Korr_AICarController.h"
#include "world/controlHub.h"

namespace {

using engine::GameObject;

constexpr double kStep = 0.02;
constexpr int kOpponents = 5;
constexpr float kTwoPi = 6.2831853f;

void buildField(engine::Scene& scene) {
  GameObject& ground = scene.createObject("Ground");
  ground.addComponent<engine::BoxCollider>(glm::vec3(240, 1, 240), glm::vec3(0, -0.5f, 0));
  ground.addComponent<engine::NavMeshSource>(engine::NavGeometry::plane(240, 240));
  for (int i = 0; i < 120; ++i) {  // rocks inside and outside the loop
    GameObject& rock = scene.createObject("Rock");
    float a = static_cast<float>(i) * 0.53f;
    float r = (i % 2 == 0 ? 30.0f : 80.0f) + static_cast<float>(i % 5) * 4.0f;
    rock.transform().setPositionAndRotation(
        {r * std::sin(a), 1.0f, r * std::cos(a)},
        engine::fromEuler({0, 23.0f * static_cast<float>(i), 0}));
    rock.addComponent<engine::BoxCollider>(glm::vec3(2.0f));
    rock.addComponent<engine::NavMeshSource>(glm::vec3(2.0f), glm::vec3{}, true);
  }
  GameObject& route = scene.createObject("Route");
  for (int i = 0; i < 12; ++i) {
    float a = static_cast<float>(i) / 12.0f * kTwoPi;
    scene.createObject("Waypoint", &route.transform())
        .transform()
        .setPosition({60.0f * std::sin(a), 0.0f, 60.0f * std::cos(a)});
  }
  route.addComponent<engine::vehicle::WaypointsContainer>();
  for (int i = 0; i < 4; ++i) {
    GameObject& zone = scene.createObject("BrakeZone");
    float a = (static_cast<float>(i) + 0.5f) / 4.0f * kTwoPi;
    zone.transform().setPosition({60.0f * std::sin(a), 1.5f, 60.0f * std::cos(a)});
    zone.addComponent<engine::BoxCollider>(glm::vec3(12, 3, 12)).setTrigger(true);
    zone.addComponent<engine::vehicle::BrakeZone>(40.0f);
  }
}

struct Mission {
  Mission() {
    {
      engine::Engine::BuildScope scope(world.engine());
      engine::Scene& scene = world.scene();
      buildField(scene);
      for (int i = 0; i < kOpponents; ++i) {
        GameObject& root = scene.createObject("Opponent");
        float a = static_cast<float>(i) * 1.25f;
        root.transform().setPositionAndRotation({60.0f * std::sin(a), 0.3f, 60.0f * std::cos(a)},
                                                engine::fromEuler({0, glm::degrees(a) + 90, 0}));
        engine::vehicle::buildCar(root);
        auto& hub = root.addComponent<game::controlHub>();
        auto& driver = root.addComponent<game::Korr_AICarController>();
        driver.carController = &hub;
        driver.FrontLeftWheelCollider = &root.transform().find("WheelFL")->gameObject();
        driver.nextWaypointPassRadius = 15;
        drivers.push_back(&driver);
      }
    }
    engine::NavMesh::get().build();
    for (int i = 0; i < 150; ++i) world.step(kStep);
  }
  engine::testkit::World world;
  std::vector<game::Korr_AICarController*> drivers;
};

void report(benchmark::State& state, const Mission& mission) {
  int passed = 0;
  for (const auto* d : mission.drivers) passed += d->totalWaypointPassed;
  state.counters["waypoints passed"] = passed;
  state.counters["polygons"] = engine::NavMesh::get().polygonCount();
  if (passed == 0) state.SkipWithError("nobody drove");
}

// One opponent's driver for one fixed step, with its share of the frame: the physics
// step's work (plan, ray fan, feeding the hub, recovery) and the per-frame pinning and
// agent update. An untimed frame in between moves the cars on.
void BM_DriverPerOpponentStep(benchmark::State& state) {
  Mission mission;
  for (auto _ : state) {
    state.PauseTiming();
    mission.world.step(kStep);
    state.ResumeTiming();
    for (game::Korr_AICarController* d : mission.drivers) {
      d->fixedUpdate();
      d->update();
      d->navigator->update();
    }
  }
  state.counters["per opponent"] = benchmark::Counter(
      kOpponents, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  report(state, mission);
}
BENCHMARK(BM_DriverPerOpponentStep)->Unit(benchmark::kMicrosecond);

// A whole frame holding one fixed step: physics, the five cars and their drivers.
void BM_FrameWithFiveOpponents(benchmark::State& state) {
  Mission mission;
  for (auto _ : state) mission.world.step(kStep);
  report(state, mission);
}
BENCHMARK(BM_FrameWithFiveOpponents)->Unit(benchmark::kMicrosecond);

}  // namespace
