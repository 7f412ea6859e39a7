/*
 * Puts an AI driver into small built worlds, steps the physics and reads back both its own state
 * and the inputs it feeds to the car's hub. The cases follow the driver's path from sensing
 * (waypoints, ray fan, brake zones) over steering and throttle to recovery when the car is stuck
 * or turned over. Many of them make the car kinematic, so that the decisions can be checked
 * without the motion they would cause. Settings that the driver needs from its start are passed to
 * Opponent as a callback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/media/debug_lines.h"
#include "platform/packages/vehicle/brake_zone.h"
#include "platform/physics/rigidbody.h"
#include "world/Call.h"
#include "world_scene.h"

using engine::GameObject;
using engine::testkit::World;
using game::Korr_AICarController;
using world_test::addBox;
using world_test::addGround;
using world_test::addRoute;
using world_test::kStep;
using world_test::Opponent;

namespace {

using AIType = Korr_AICarController::AIType;

// A car that stays where it is put: the driver computes everything, the car cannot move.
void holdStill(Opponent<>& o) { o.root->getComponent<engine::Rigidbody>()->setKinematic(true); }

TEST(AICarController, SteersTowardsAWaypointOnEitherSide) {
  struct Case {
    const char* name;
    float x;
    float sign;
  };
  // The expected sign is multiplied into each reading, so one set of limits serves both sides.
  for (const Case& c : {Case{"left", -30.0f, -1.0f}, Case{"right", 30.0f, 1.0f}}) {
    SCOPED_TRACE(c.name);
    World world;
    addGround(world);
    addRoute(world, {{c.x, 0, 60}});
    Opponent<> o(world, {0, 0.3f, 0});
    o.run(world, 0.5);
    EXPECT_GT(o.driver->steerInput * c.sign, 0.2f);
    EXPECT_GT(o.hub->Horizontal * c.sign, 0.2f);
    EXPECT_GT(o.hub->Vertical, 0.1f);
    // 0.8 is the highest throttle the driver feeds to the hub; the limiter and standstill tests
    // expect the same top value.
    EXPECT_LE(o.hub->Vertical, 0.8f);
    o.run(world, 3.0);
    EXPECT_GT(o.transform().position().x * c.sign, 1.0f) << "it drove that way";
  }
}

TEST(AICarController, RayFanSteersAwayFromWhatItHits) {
  // The car stands at the origin facing +Z; rays start 0.55 m up, at its centre.
  struct Obstacle {
    glm::vec3 at, size;
    bool trigger = false;
  };
  struct Case {
    const char* name;
    std::vector<Obstacle> obstacles;
    // Negative steers left, away from something on the right. The left post has its near face at x
    // = -1.9 (centre -2, half width 0.1), so the value is 1 - 1.9 / 3 = 0.367, to the right.
    float rayInput;
    // Of these cases just the close post overrides the route; the others still steer by the
    // waypoint.
    bool ignoreWaypoint;
    // Stays false for the trigger box: the rays pass through trigger volumes as if nothing were
    // there.
    bool raycasting;
  };
  const Case cases[] = {
      {"nothing", {}, 0.0f, false, false},
      // A wall across the way meets every forward ray at about the same distance.
      {"wall ahead", {{{0, 1, 10}, {30, 2, 0.2f}}}, 0.0f, false, true},
      // A post on the +5 degree ray only, 3 m out: lerp(-1, 0, 3 / 20).
      {"post close on the right", {{{0.262f, 1, 3}, {0.1f, 2, 0.1f}}}, -0.85f, true, true},
      // A post on the +10 degree ray only, at half its length.
      {"post half way on the right", {{{1.736f, 1, 9.848f}, {0.1f, 2, 0.1f}}}, -0.25f, false, true},
      {"post on the left side", {{{-2.0f, 1, 0}, {0.2f, 2, 1}}}, 1.0f - 1.9f / 3.0f, false, true},
      {"trigger ahead", {{{0, 1, 5}, {30, 2, 0.2f}, true}}, 0.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    addGround(world);
    // The waypoint lies straight ahead, so it adds no turn of its own.
    addRoute(world, {{0, 0, 100}});
    for (const Obstacle& ob : c.obstacles) addBox(world, "Obstacle", ob.at, ob.size, ob.trigger);
    Opponent<> o(world, {0, 0.0f, 0});
    holdStill(o);
    // A single step is enough, as the rays are cast and summed within it.
    world.step(kStep);
    EXPECT_NEAR(o.driver->rayInput, c.rayInput, 0.02f);
    EXPECT_EQ(o.driver->ignoreWaypointNow, c.ignoreWaypoint);
    EXPECT_EQ(o.driver->raycasting, c.raycasting);
  }
}

TEST(AICarController, RaysAreDrawnWhiteAndHitsAgainInRed) {
  World world;
  addGround(world);
  addRoute(world, {{0, 0, 100}});
  // The same post as in the ray table, which meets one ray of the fan.
  addBox(world, "Post", {0.262f, 1, 3}, {0.1f, 2, 0.1f});
  engine::DebugLines::get().setEnabled(true);
  std::vector<engine::DebugLines::Line> drawn;
  // Copies the lines while the frame is rendered, so the checks see what one step drew.
  world.engine().setRenderHook([&] { drawn = engine::DebugLines::get().lines(); });
  Opponent<> o(world, {0, 0.0f, 0});
  holdStill(o);
  world.step(kStep);
  // Six rays in white plus the one hit drawn again in red.
  ASSERT_EQ(drawn.size(), 7u);
  int red = 0;
  for (const auto& line : drawn) red += line.colour == engine::DebugLines::kRed;
  EXPECT_EQ(red, 1);
}

TEST(AICarController, WrapsItsRouteAndCountsLaps) {
  World world;
  addGround(world);
  // All within the default pass radius of 40: one waypoint passes each step.
  addRoute(world, {{0, 0, 10}, {10, 0, 10}, {10, 0, 0}});
  Opponent<> o(world, {0, 0.0f, 0});
  holdStill(o);
  std::vector<int> seen;
  // The callback runs after each step, so the list holds the waypoint index step by step.
  o.run(world, 4 * kStep, [&] { seen.push_back(o.driver->currentWaypoint); });
  // Three waypoints and four passes: 0 to 1, 1 to 2, 2 back to 0, which counts the lap, and 0 to 1
  // again.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(o.driver->lap, 1);
  EXPECT_EQ(o.driver->totalWaypointPassed, 4);
}

TEST(AICarController, DrivesARouteRoundAndCountsALap) {
  World world;
  addGround(world, 200.0f);
  addRoute(world, {{0, 0, 60}, {60, 0, 60}, {60, 0, 0}, {0, 0, 0}});
  // A radius of 10 instead of the default 40 makes the car really drive to the corners. It starts
  // 5 m from the last waypoint, which does not count until its turn comes.
  Opponent<> o(world, {0, 0.3f, 5}, [](Korr_AICarController& d) { d.nextWaypointPassRadius = 10; });
  // Stops at the first lap, so exactly the four waypoints have been passed by then.
  bool lapped = world.runUntil([&] { return o.driver->lap >= 1; }, 90.0, kStep);
  EXPECT_TRUE(lapped);
  EXPECT_EQ(o.driver->totalWaypointPassed, 4);
}

TEST(AICarController, HeldStillBacksOffAfter3sAndDrivesOnAt4s) {
  World world;
  addGround(world);
  addRoute(world, {{20, 0, 60}});
  Opponent<> o(world, {0, 0.0f, 0});
  holdStill(o);
  int step = 0, firstBack = -1, firstOn = -1, secondBack = -1;
  bool wasBack = false, throttleWhileBack = false, steerInverted = true;
  // 7.5 s are 375 steps, enough to see the second backing phase start at about step 350.
  o.run(world, 7.5, [&] {
    ++step;
    // The hub's direction is -1 while the car is in reverse.
    bool back = o.hub->direction == -1.0f;
    if (back && firstBack < 0) firstBack = step;
    if (!back && firstBack > 0 && firstOn < 0) firstOn = step;
    if (back && firstOn > 0 && secondBack < 0) secondBack = step;
    // The phase turns at the end of a step; the step after drives by it.
    if (back && wasBack) {
      // Both flags latch: one wrong step during any backing phase is enough to fail the test.
      throttleWhileBack |= o.hub->Vertical > 0.0f;
      steerInverted &= o.driver->steerInput < 0.0f;  // the waypoint is to the right
    }
    wasBack = back;
  });
  // 3 s and 4 s of 20 ms steps, give or take the rounding of the summed timer.
  EXPECT_NEAR(firstBack, 150, 1);
  EXPECT_NEAR(firstOn, 200, 1);               // forward again, the timer back to 0
  EXPECT_NEAR(secondBack, firstOn + 150, 1);  // and round again while it stays stuck
  EXPECT_FALSE(throttleWhileBack);
  EXPECT_TRUE(steerInverted);
}

// The driver rights the car after more than 2 s turned over. The first second shows that it waits,
// and the next 1.2 s pass the limit.
TEST(AICarController, OnItsRoofIsPutBackOnItsWheelsFacingItsRoute) {
  World world;
  addGround(world);
  addRoute(world, {{40, 0, 0}});  // to the east
  Opponent<> o(world, {0, 1.5f, 0});
  // Half a turn about the forward axis; the drop from 1.5 m lets the car come to rest on its roof.
  o.transform().setRotation(engine::fromEuler({0, 0, 180}));
  o.run(world, 1.0);
  ASSERT_LT(o.transform().up().y, -0.9f);
  o.run(world, 1.2);
  EXPECT_GT(o.transform().up().y, 0.99f);
  // Righting also turns the car: it began facing +Z, and the waypoint lies towards +X.
  EXPECT_GT(o.transform().forward().x, 0.9f);
  // The top speed is halved from 100 to 50 for a while after the reset, and is back 2.1 s later.
  EXPECT_FLOAT_EQ(o.driver->maximumSpeed, 50.0f);
  EXPECT_FLOAT_EQ(o.driver->resetTime1, 0.0f);
  o.run(world, 2.1);
  EXPECT_FLOAT_EQ(o.driver->maximumSpeed, 100.0f);
}

// The timer is not cleared by an upright spell, so several short episodes together can trigger the
// reset.
TEST(AICarController, TimeTurnedOverAddsUpAcrossEpisodes) {
  World world;
  addGround(world);
  addRoute(world, {{40, 0, 0}});
  Opponent<> o(world, {0, 0.0f, 0});
  holdStill(o);
  o.transform().setRotation(engine::fromEuler({0, 0, 180}));
  o.run(world, 1.5);
  o.transform().setRotation(engine::fromEuler({0, 0, 0}));
  // A second on its wheels, during which the timer must stand still at 1.5 s.
  o.run(world, 1.0);
  EXPECT_NEAR(o.driver->resetTime1, 1.5f, 0.03f);
  // Lying at a right angle counts as turned over as well: the up axis is level, not just pointing
  // down.
  o.transform().setRotation(engine::fromEuler({90, 0, 0}));
  o.run(world, 0.6);
  EXPECT_FLOAT_EQ(o.driver->maximumSpeed, 50.0f) << "1.5 s + 0.5 s is over 2 s";
}

TEST(AICarController, IsCappedInABrakeZone) {
  World world;
  addGround(world, 300.0f);
  addRoute(world, {{0, 0, 140}});
  // Reaches from z = 10 to z = 50 (centre 30, length 40), so the car at z = 14 starts inside.
  GameObject& zone = addBox(world, "Zone", {0, 1, 30}, {20, 4, 40}, true);
  zone.addComponent<engine::vehicle::BrakeZone>(20.0f);
  Opponent<> o(world, {0, 0.3f, 14});  // it starts inside: only the throttle holds it back
  float fastestInside = 0.0f;
  bool sawZone = false;
  o.run(world, 16.0, [&] {
    if (o.driver->inBrakeZone) {
      sawZone = true;
      EXPECT_FLOAT_EQ(o.driver->maximumSpeedInBrakeZone, 20.0f);
      fastestInside = std::max(fastestInside, o.hub->speed);
    }
  });
  EXPECT_TRUE(sawZone);
  // One unit above the cap of 20 is left for overshoot. The lower bound in the next check shows
  // that the car did speed up and was not just crawling.
  EXPECT_LT(fastestInside, 21.0f);
  EXPECT_GT(fastestInside, 12.0f);
  EXPECT_GT(o.transform().position().z, 60.0f) << "out of the zone";
  EXPECT_FALSE(o.driver->inBrakeZone);
  // Leaving the zone sets the limit back to 0, the value the next test starts from.
  EXPECT_EQ(o.driver->maximumSpeedInBrakeZone, 0.0f);
}

TEST(AICarController, ThrottleStaysFiniteAtAStandstillAfterABrakeZone) {
  World world;
  addGround(world);
  addRoute(world, {{30, 0, 0}});  // straight to the right: a sharp turn
  // With the limit at 0 and the car at speed 0, a ratio of the two would be 0 / 0; the inputs must
  // still come out finite.
  Opponent<> o(world, {0, 0.0f, 0}, [](Korr_AICarController& d) { d.maximumSpeedInBrakeZone = 0; });
  holdStill(o);
  o.run(world, 3 * kStep);
  EXPECT_TRUE(std::isfinite(o.driver->gasInput));
  EXPECT_TRUE(std::isfinite(o.hub->Vertical));
  EXPECT_FLOAT_EQ(o.hub->Vertical, 0.8f) << "at a standstill nothing is over the limit";
  EXPECT_FLOAT_EQ(o.driver->brakeInput, 0.0f);
}

TEST(AICarController, IdleOnceTheMissionIsOver) {
  World world;
  addGround(world);
  addRoute(world, {{20, 0, 80}});
  Opponent<> o(world, {0, 0.3f, 0});
  o.run(world, 2.0);
  ASSERT_GT(o.hub->speed, 5.0f);
  game::MConstants::isGameOver = true;
  // Set by the test, to see when the driver lets go of it.
  o.hub->rearBrakeOn = true;
  o.run(world, 0.2, [&] {
    EXPECT_EQ(o.hub->Vertical, 0.0f);
    EXPECT_EQ(o.hub->Horizontal, 0.0f);
  });
  EXPECT_TRUE(o.hub->rearBrakeOn) << "cleared only once the car stands";
  // Making the body kinematic stops the car at once, which is what the driver waits for before it
  // clears the brake.
  o.root->getComponent<engine::Rigidbody>()->setKinematic(true);
  o.run(world, 2 * kStep);
  EXPECT_FALSE(o.hub->rearBrakeOn);
}

// Calls FeedVehicle directly with inputs set by hand, so neither the rays nor the route change the
// numbers. The one step before that lets the driver start.
TEST(AICarController, SpeedLimiterTable) {
  World world;
  addGround(world);
  addRoute(world, {{0, 0, 100}});
  Opponent<> o(world, {0, 0.0f, 0}, [](Korr_AICarController& d) { d.limitSpeed = true; });
  holdStill(o);
  world.step(kStep);
  struct Case {
    float speed, steer, vertical;
  };
  // Between 90 and 100 the throttle falls in a straight line: at 95 it is (100 - 95) / 10 = 0.5 of
  // 0.8, which is 0.4. Steering by 0.7 to either side halves it at speed 50 but not at 10.
  const Case cases[] = {{90, 0, 0.8f},    {95, 0, 0.4f},     {100, 0, 0.0f},  {120, 0, 0.0f},
                        {50, 0.7f, 0.4f}, {50, -0.7f, 0.4f}, {10, 0.7f, 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.speed) + " km/h, steer " + std::to_string(c.steer));
    o.hub->speed = c.speed;
    o.driver->gasInput = 1.0f;
    o.driver->steerInput = c.steer;
    o.driver->FeedVehicle();
    EXPECT_NEAR(o.hub->Vertical, c.vertical, 1e-4f);
  }
}

TEST(AICarController, WithoutItsRouteItSwitchesOffWithOneErrorLine) {
  struct Case {
    const char* name;
    // Runs on the driver before its first step, so the missing piece is already missing when it
    // starts.
    std::function<void(World&, Korr_AICarController&)> setUp;
    const char* message;
  };
  const Case cases[] = {
      {"no container", [](World&, Korr_AICarController&) {}, "Waypoints Container Couldn't Found!"},
      {"empty container",
       [](World& w, Korr_AICarController& d) { d.waypointsContainer = &addRoute(w, {}); },
       "Waypoints Container Doesn't Have Any Waypoints!"},
      {"chase without a target",
       [](World& w, Korr_AICarController& d) {
         // The route is there, so the missing target is the one thing left to complain about.
         d.waypointsContainer = &addRoute(w, {{0, 0, 10}});
         d._AIType = AIType::ChasePlayer;
       },
       "Target Chase Couldn't Found!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    addGround(world);
    Opponent<> o(world, {0, 0.3f, 0}, [&](Korr_AICarController& d) { c.setUp(world, d); });
    o.run(world, 0.5);
    EXPECT_FALSE(o.driver->enabled());
    int lines = 0;
    // Counts over the whole 0.5 s: a driver that kept running would repeat the message on later
    // steps.
    for (const auto& line : world.logLines()) lines += line.find(c.message) != std::string::npos;
    EXPECT_EQ(lines, 1);
  }
}

TEST(AICarController, ChasesItsTarget) {
  World world;
  addGround(world);
  GameObject& target = world.scene().createObject("Target");
  target.transform().setPosition({-40, 0, 40});
  // No route is added here: a driver that chases gets by without waypoints.
  Opponent<> o(world, {0, 0.3f, 0}, [&](Korr_AICarController& d) {
    d._AIType = AIType::ChasePlayer;
    d.targetChase = &target.transform();
  });
  float start = glm::distance(o.transform().position(), target.transform().position());
  o.run(world, 6.0);
  // The target is about 56.6 m away at the start (40 m on each axis), so the car has to get within
  // about 41.6 m.
  EXPECT_LT(glm::distance(o.transform().position(), target.transform().position()), start - 15);
  EXPECT_EQ(o.driver->totalWaypointPassed, 0);
}

TEST(AICarController, CallKeepsItsCountButDoesNotDrive) {
  World world;
  addGround(world);
  addRoute(world, {{0, 0, 10}, {10, 0, 10}});
  Opponent<game::Call> o(world, {0, 0.0f, 0});
  // Written out because holdStill() takes an Opponent with the default driver.
  o.root->getComponent<engine::Rigidbody>()->setKinematic(true);
  o.run(world, 3 * kStep);
  // Two waypoints within reach and three steps: the index goes 1, 0, 1, with the lap counted at
  // the 0.
  EXPECT_EQ(o.driver->totalWaypointPassed, 3);
  EXPECT_EQ(o.driver->lap, 1);
  ASSERT_TRUE(o.driver->navigator->destination());
  EXPECT_EQ(o.hub->Vertical, 0.0f);
  EXPECT_EQ(o.hub->Horizontal, 0.0f);
  o.driver->inBrakeZone = true;  // only the scene sets it
  o.run(world, 3 * kStep);
  // The flag stops the counting: another three steps pass no waypoint.
  EXPECT_EQ(o.driver->totalWaypointPassed, 3);
}

}  // namespace
