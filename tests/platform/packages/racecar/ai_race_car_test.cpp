/*
 * Puts an AI car on flat ground with a waypoint route and checks how it drives: laps, brake zones,
 * finishing, the start hook, and recovery from a roll or a wall. Race builds the scene, after
 * which a test adjusts the AI's public fields before the first step and then watches the car's
 * speed, position and direction. Many checks track an extreme over all frames, since the final
 * state alone would hide a brief slip.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/packages/racecar/ai_race_car.h"
#include "platform/packages/racecar/race_car_hooks.h"
#include "platform/packages/vehicle/brake_zone.h"
#include "platform/packages/vehicle/car_builder.h"
#include "platform/packages/vehicle/waypoints_container.h"
#include "platform/physics/physics.h"
#include "platform/testkit/world.h"

using engine::GameObject;
using engine::racecar::AIRaceCar;
using engine::racecar::RaceCarHooks;
using engine::testkit::World;
using engine::vehicle::CarController;
using engine::vehicle::WaypointsContainer;

namespace {

// Passed to most runs so that frame counts convert to time: 50 steps are one second.
constexpr double kStep = 0.02;

// Flat ground, a route through the given points and an AI car at start facing +Z.
struct Race {
  // The waypoints exist before their container is added and the car before its AI, so each
  // component finds its parts whenever it first looks. The ground's top is at y = 0, and the car
  // starts slightly above it.
  Race(World& w, std::vector<glm::vec3> points, glm::vec3 start = {0, 0.3f, 5}) {
    GameObject& ground = w.scene().createObject("ground");
    ground.addComponent<engine::BoxCollider>(glm::vec3(2000, 1, 2000), glm::vec3(0, -0.5f, 0));
    GameObject& route = w.scene().createObject("route");
    for (glm::vec3 p : points) {
      w.scene().createObject("waypoint", &route.transform()).transform().setPosition(p);
    }
    route.addComponent<WaypointsContainer>();
    GameObject& root = w.scene().createObject("opponent");
    root.transform().setPosition(start);
    car = &engine::vehicle::buildCar(root);
    ai = &root.addComponent<AIRaceCar>();
  }
  // Both point at components the World owns, so the World must be declared before the Race and
  // outlive it.
  CarController* car = nullptr;
  AIRaceCar* ai = nullptr;
};

TEST(AIRaceCar, DrivesAWaypointLoopAndCountsALap) {
  World world;
  // A 40 m square driven clockwise seen from above: right turns only.
  Race race(world, {{0, 0, 40}, {40, 0, 40}, {40, 0, 0}, {0, 0, 0}});
  race.ai->nextWaypointPassRadius = 8.0f;
  race.ai->topSpeed = 60.0f;
  float fastest = 0.0f, lowestUp = 1.0f;
  bool lapped = world.runUntil(
      [&] {
        // The condition is also used to sample the car, as runUntil calls it while the world runs.
        fastest = std::max(fastest, race.car->speed());
        lowestUp = std::min(lowestUp, race.car->transform().up().y);
        return race.ai->lap >= 1;
      },
      60.0, kStep);
  ASSERT_TRUE(lapped);
  // Four waypoints passed make one lap of this route, and the index has wrapped round to 0.
  EXPECT_EQ(race.ai->totalWaypointPassed, 4);
  EXPECT_EQ(race.ai->currentWaypoint, 0);
  EXPECT_LE(fastest, 65.0f);
  EXPECT_GT(fastest, 25.0f);
  EXPECT_GT(lowestUp, 0.8f);  // never close to tipping over
  // The lap ends on reaching the last waypoint, at the origin. The pass radius is 8, and 4 more
  // allow for the car's motion.
  EXPECT_LT(glm::length(race.car->transform().position() - glm::vec3(0, 0, 0)), 12.0f);
  EXPECT_EQ(race.ai->currentLap, 0);  // race laps are the lap line's business
}

TEST(AIRaceCar, SlowsInABrakeZoneAndSpeedsUpAfterIt) {
  World world;
  Race race(world, {{0, 0, 400}, {0, 0, 800}});
  race.ai->topSpeed = 90.0f;
  GameObject& zone = world.scene().createObject("zone");
  // Centred at z = 150 and 60 long, the zone covers z from 120 to 180.
  zone.transform().setPosition({0, 1, 150});
  zone.addComponent<engine::BoxCollider>(glm::vec3(20, 4, 60)).setTrigger(true);
  zone.addComponent<engine::vehicle::BrakeZone>(25.0f);
  // Starting values that fail their checks: a car that never reaches the zone leaves 1000 here.
  float slowestInside = 1000.0f, fastestBefore = 0.0f;
  for (int frame = 0; frame < 1000; ++frame) {  // 20 s
    world.step(kStep);
    float z = race.car->transform().position().z;
    if (z < 120) fastestBefore = std::max(fastestBefore, race.car->speed());
    // Measured over the last 20 units of the zone, after the car has had 40 to slow down in.
    if (z > 160 && z < 180) slowestInside = std::min(slowestInside, race.car->speed());
  }
  EXPECT_GT(fastestBefore, 60.0f);
  EXPECT_LT(slowestInside, 32.0f);
  EXPECT_FALSE(race.ai->inBrakeZone);
  EXPECT_EQ(race.ai->brakeZoneSpeed, 0.0f);
  EXPECT_GT(race.car->transform().position().z, 200.0f);
  EXPECT_GT(race.car->speed(), 50.0f);
}

TEST(AIRaceCar, AFinishedCarStopsAndStaysStopped) {
  World world;
  Race race(world, {{0, 0, 400}, {0, 0, 800}});
  world.runFor(4.0, kStep);
  // The car must be moving fast first, or the stop below would prove nothing.
  ASSERT_GT(race.car->speed(), 30.0f);
  race.ai->inBrakeZone = true;  // what the lap line does to a finished opponent
  race.ai->endTime = engine::Time::time();
  bool stopped = world.runUntil([&] { return race.car->speed() < 0.5f; }, 6.0, kStep);
  ASSERT_TRUE(stopped);
  glm::vec3 at = race.car->transform().position();
  // Long enough to show that a finished car at rest is not taken for a stuck one and backed up.
  world.runFor(3.0, kStep);
  EXPECT_LT(glm::length(race.car->transform().position() - at), 0.3f);
  EXPECT_FALSE(race.car->reversing());
}

TEST(AIRaceCar, StartHookRunsOnceWhenTheCarStarts) {
  World world;
  int rank = 3;
  int calls = 0;
  // Installed before the car exists, so it is there when the car starts.
  RaceCarHooks::current().onCarStart = [&](AIRaceCar& car) {
    ++calls;
    car.topSpeed = std::min(car.topSpeed + car.topSpeed / 10 * static_cast<float>(rank), 200.0f);
  };
  // Moves the clock off zero, so that startTime can be told from a field nobody set.
  world.runFor(0.5);
  Race race(world, {{0, 0, 400}});
  // The start happens in the first step, so the value the hook reads has to be set before it.
  race.ai->topSpeed = 150.0f;
  world.step(kStep);
  EXPECT_EQ(calls, 1);
  // 150 + 150 / 10 x 3 = 195, just under the cap of 200.
  EXPECT_FLOAT_EQ(race.ai->topSpeed, 195.0f);
  // The controller's limit has to be taken from topSpeed after the hook has changed it.
  EXPECT_FLOAT_EQ(race.car->maxSpeed, 195.0f);
  EXPECT_NEAR(race.ai->startTime, 0.5f, 0.05f);
  world.runFor(1.0, kStep);
  EXPECT_EQ(calls, 1);
}

TEST(AIRaceCar, RightsItselfWhenTurnedOver) {
  World world;
  Race race(world, {{30, 0, 5}, {60, 0, 5}});
  world.runFor(0.5, kStep);
  auto* body = race.car->rigidbody();
  // A hop gives the car room to roll about its long axis without catching on the ground.
  body->setVelocity({0, 6, 0});
  body->setAngularVelocity(race.car->transform().forward() * 3.0f);
  world.runFor(2.5, kStep);
  // Without this the checks below could pass for a car that never turned over.
  ASSERT_LT(race.car->transform().up().y, -0.9f);  // on its roof
  world.runFor(3.0, kStep);
  EXPECT_GT(race.car->transform().up().y, 0.9f);
  // The car started facing +z and the waypoint lies towards +x, so it was turned as well as
  // righted.
  EXPECT_GT(race.car->transform().forward().x, 0.9f);  // facing its next waypoint
}

TEST(AIRaceCar, BacksOutWhenStuckAgainstAWall) {
  World world;
  Race race(world, {{0, 0, 400}});
  GameObject& wall = world.scene().createObject("wall");
  // The wall is 1 thick, so its near face is at z = 8.5, across the way from the start at z = 5 to
  // the waypoint at 400.
  wall.transform().setPosition({0, 1, 9});
  wall.addComponent<engine::BoxCollider>(glm::vec3(20, 2, 1));
  float leastZ = 1000.0f;
  bool backedUp = false;
  for (int frame = 0; frame < 300; ++frame) {  // 6 s
    world.step(kStep);
    leastZ = std::min(leastZ, race.car->transform().position().z);
    // Latched, since the car may be going forward again by the last frame.
    backedUp = backedUp || race.car->reversing();
  }
  EXPECT_TRUE(backedUp);
  EXPECT_LT(leastZ, 4.0f);  // it left its starting point backwards
}

TEST(AIRaceCar, WithoutWaypointsItStaysParkedAndSaysSo) {
  World world;
  GameObject& root = world.scene().createObject("opponent");
  // The car is built but no route exists, so it is the missing waypoints that the message reports
  // here.
  engine::vehicle::buildCar(root);
  root.addComponent<AIRaceCar>();
  world.runFor(0.5);
  EXPECT_TRUE(world.logContains("AIRaceCar on 'opponent' has no car controller or no waypoints"));
  EXPECT_EQ(root.getComponent<AIRaceCar>()->vehicleInput().handbrake, 1.0f);
}

}  // namespace
