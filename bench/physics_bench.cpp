// One fixed step of a mission-sized scene: the player's car, five computer-driven cars on
// a loop, 100 static boxes, 50 trigger volumes and a terrain mesh.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/packages/racecar/ai_race_car.h"
#include "platform/packages/vehicle/brake_zone.h"
#include "platform/packages/vehicle/car_builder.h"
#include "platform/packages/vehicle/waypoints_container.h"
#include "platform/physics/physics.h"

namespace {

using engine::GameObject;

constexpr double kStep = 0.02;

float terrainHeight(float x, float z) {
  return 0.6f * std::sin(x * 0.05f) * std::cos(z * 0.04f) + 0.3f * std::sin(z * 0.11f);
}

void buildMission(engine::Scene& scene) {
  // 256 m of rolling ground, 2 m between samples: about 33,000 triangles.
  GameObject& terrain = scene.createObject("terrain");
  terrain.transform().setPosition({-128, 0, -128});
  terrain.addComponent<engine::MeshCollider>(engine::heightfieldMesh(
      129, 129, 2.0f, [](float x, float z) { return terrainHeight(x - 128, z - 128); }));

  GameObject& route = scene.createObject("route");
  for (int i = 0; i < 12; ++i) {
    float a = static_cast<float>(i) / 12.0f * 6.2831853f;
    glm::vec3 p{60.0f * std::sin(a), 0.0f, 60.0f * std::cos(a)};
    scene.createObject("waypoint", &route.transform()).transform().setPosition(p);
  }
  route.addComponent<engine::vehicle::WaypointsContainer>();

  for (int i = 0; i < 100; ++i) {  // crates, rocks and posts away from the loop
    GameObject& box = scene.createObject("box");
    float a = static_cast<float>(i) * 0.37f;
    float r = 85.0f + static_cast<float>(i % 7) * 4.0f;
    box.transform().setPosition({r * std::sin(a), 1.0f, r * std::cos(a)});
    box.addComponent<engine::BoxCollider>(glm::vec3(2.0f));
  }
  for (int i = 0; i < 50; ++i) {  // checkpoints, coins and brake zones around the loop
    GameObject& zone = scene.createObject("zone");
    float a = static_cast<float>(i) / 50.0f * 6.2831853f;
    zone.transform().setPosition({60.0f * std::sin(a), 1.5f, 60.0f * std::cos(a)});
    zone.addComponent<engine::BoxCollider>(glm::vec3(8, 3, 2)).setTrigger(true);
    if (i % 5 == 0) zone.addComponent<engine::vehicle::BrakeZone>(50.0f);
  }

  GameObject& player = scene.createObject("player");
  player.transform().setPosition({0, 2, -20});
  auto& car = engine::vehicle::buildCar(player);
  engine::vehicle::VehicleInput input;
  input.throttle = 0.6f;
  input.steer = 0.3f;
  car.setPlayerInput(input);
  for (int i = 0; i < 5; ++i) {
    GameObject& opponent = scene.createObject("opponent");
    float a = static_cast<float>(i) * 1.25f;
    opponent.transform().setPositionAndRotation({60.0f * std::sin(a), 2.0f, 60.0f * std::cos(a)},
                                                engine::fromEuler({0, glm::degrees(a) + 90, 0}));
    engine::vehicle::buildCar(opponent);
    opponent.addComponent<engine::racecar::AIRaceCar>().topSpeed = 90.0f;
  }
}

struct Mission {
  Mission() : engine("mission") {
    buildMission(engine.activeScene());
    for (int i = 0; i < 150; ++i) engine.step(kStep);  // three seconds: everyone is moving
  }
  engine::Engine engine;
};

// The physics world's share of a fixed step: sync, wheels, simulation, contact events.
// An untimed frame in between keeps the drivers steering, so the cars stay on the loop.
void BM_PhysicsFixedStep(benchmark::State& state) {
  Mission mission;
  auto& physics = engine::PhysicsWorld::current();
  for (auto _ : state) {
    state.PauseTiming();
    mission.engine.step(kStep);
    state.ResumeTiming();
    physics.fixedStep(static_cast<float>(kStep));
    physics.afterFixedStep();
  }
}
BENCHMARK(BM_PhysicsFixedStep)->Unit(benchmark::kMicrosecond);

// A whole frame holding one fixed step: the car controllers and drivers included.
void BM_FrameWithOneFixedStep(benchmark::State& state) {
  Mission mission;
  for (auto _ : state) mission.engine.step(kStep);
}
BENCHMARK(BM_FrameWithOneFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
