/*
 * Drives computer opponents on flat ground and checks the route helpers they depend on. One test
 * sends an opponent round a square with a brake zone at each corner, watching its mesh contact and
 * throttle on every poll until it completes a lap; another has a chaser close on a fixed target.
 * The last test needs no world: it gives cornerBrakeZones several point lists and compares the
 * zones' places and headings with worked values. The driving tests share addTrack, which supplies
 * the floor, the navigation surface and the skid marks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/builders/Markers.h"
#include "content/world/Opponents.h"
#include "content/world/WaypointRoutes.h"
#include "content/world/WheelEffects.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_source.h"
#include "platform/physics/physics.h"
#include "platform/testkit/world.h"

using namespace game::content;
using engine::GameObject;
using engine::testkit::World;

namespace {

constexpr double kStep = 0.02;

// Flat ground that is also the navigation mesh's floor, and the scene's skid marks.
GameObject& addTrack(World& world, float size = 200.0f) {
  GameObject& ground = addRoot(world.scene(), "Ground");
  // The box is 1 thick and centred 0.5 below the origin, so its top lies at y = 0, level with the
  // navigation plane.
  ground.addComponent<engine::BoxCollider>(glm::vec3(size, 1, size), glm::vec3(0, -0.5f, 0));
  ground.addComponent<engine::NavMeshSource>(engine::NavGeometry::plane(size, size));
  addSkidMarkManager(ground);
  return ground;
}

TEST(OpponentPrefab, DrivesItsRouteRoundOnTheBakedMeshHeldBackInItsCornerZones) {
  World world;
  GameObject& track = addTrack(world);
  // The last point leads back to the first. The opponent starts at z = 5, so its first point, (0,
  // 0, 60), is 55 units straight up the z axis.
  const std::vector<glm::vec3> square{{0, 0, 60}, {60, 0, 60}, {60, 0, 0}, {0, 0, 0}};
  constexpr float kZoneSpeed = 25.0f;
  WaypointRouteRefs route = addWaypointRoute(
      track, "Route", {},
      {.points = square,
       .brakeZones = cornerBrakeZones(square, 45.0f, {.targetSpeed = kZoneSpeed})});
  // The square turns by 90 degrees at its four points, above the 45 degree limit, so each of them
  // gets a zone.
  ASSERT_EQ(route.brakeZones.size(), 4u);
  OpponentRefs o = addOpponent(track, "Opponent", {.position = {0, 0.3f, 5}},
                               opponentPrefab({.nextWaypointPassRadius = 10}), *route.route);

  EXPECT_EQ(o.root->tag(), "AICarCollider");
  EXPECT_FALSE(o.root->getComponent<engine::BoxCollider>()->isTrigger()) << "the body itself";
  EXPECT_NE(o.root->getComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(o.driver->carController.get(), o.hub.get());
  EXPECT_EQ(o.driver->waypointsContainer.get(), route.route.get());
  engine::Transform* navigator = o.root->transform().find("Navigator");
  ASSERT_NE(navigator, nullptr);
  EXPECT_EQ(navigator->gameObject().getComponent<engine::NavMeshAgent>(),
            o.driver->navigator.get());
  EXPECT_EQ(o.root->getComponent<game::SmokeIntanition>()->wheelParticles.size(), 4u);

  // Gathered inside the poll below, because these conditions can come and go between the start and
  // the end of the lap.
  bool onMesh = true, sawZone = false, wasInZone = false, throttleOverZoneSpeed = false;
  bool lapped = world.runUntil(
      [&] {
        onMesh &= o.driver->navigator->isOnNavMesh();
        if (o.driver->inBrakeZone) {
          sawZone = true;
          // The step's throttle was worked out from the speed before the step.
          // The zone is told after the step, so the step that entered drove as before.
          throttleOverZoneSpeed |= wasInZone && o.hub->speed > kZoneSpeed && o.hub->Vertical > 0.0f;
        }
        // Saved after the check, so the next poll can tell a step that began inside a zone from
        // the one that entered it.
        wasInZone = o.driver->inBrakeZone;
        return o.driver->lap >= 1;
      },
      90.0, kStep);
  ASSERT_TRUE(lapped) << "stuck at waypoint " << o.driver->currentWaypoint << ", at "
                      << o.root->transform().position().x << ", "
                      << o.root->transform().position().z;
  // One for each of the square's four points.
  EXPECT_EQ(o.driver->totalWaypointPassed, 4);
  EXPECT_TRUE(onMesh);
  // Without this, the throttle check below would also pass for a car that never met a zone.
  EXPECT_TRUE(sawZone);
  EXPECT_FALSE(throttleOverZoneSpeed) << "no throttle in a zone above its speed";
  EXPECT_GT(engine::findObjectOfType<engine::vehicle::SkidMarks>()->count(), 100);
}

TEST(OpponentPrefab, AChaserClosesOnItsTarget) {
  World world;
  GameObject& track = addTrack(world);
  // About 64 units from the chaser's start: the root of 40² + 50². The chaser has to get within
  // about 49 in 6 seconds.
  GameObject& target = addMarker(track, "Target", {.position = {-40, 0, 50}});
  OpponentRefs o = addChaser(track, "Chaser", {.position = {0, 0.3f, 0}},
                             opponentPrefab({.wheelEffects = std::nullopt}), target.transform());
  float start = glm::distance(o.root->transform().position(), target.transform().position());
  world.runFor(6.0, kStep);
  EXPECT_LT(glm::distance(o.root->transform().position(), target.transform().position()),
            start - 15.0f);
  EXPECT_TRUE(o.driver->enabled());
  // No wheel effects were asked for, so the component that carries them must be absent, unlike on
  // the opponent above.
  EXPECT_EQ(o.root->getComponent<game::SmokeIntanition>(), nullptr);
}

// The at and yaw lists are matched by index, but the order in which the zones are returned is left
// free.
struct CornerCase {
  const char* name;
  std::vector<glm::vec3> points;
  float sharperThan;
  std::vector<glm::vec3> at;  // where the zones are
  std::vector<float> yaw;     // the way the cars arrive there
};

// The route is treated as closed, so its first and last points can be corners too. On the square,
// the car reaches (0, 0, 0) from (50, 0, 0), heading along -x, which is yaw -90. In the gentle
// case the middle bends turn about 23 degrees and get no zone, while the way back to the start
// turns about 172 at both ends. The hairpin turns about 177 at its tip, and its other two corners,
// near 90, stay under the limit of 150.
TEST(CornerBrakeZones, SitOnTheCornersSharperThanTheLimitFacingTheWayIn) {
  const CornerCase cases[] = {
      {"square",
       {{0, 0, 0}, {0, 0, 50}, {50, 0, 50}, {50, 0, 0}},
       45.0f,
       {{0, 0, 0}, {0, 0, 50}, {50, 0, 50}, {50, 0, 0}},
       {-90.0f, 0.0f, 90.0f, 180.0f}},
      {"gentle bends",
       {{0, 0, 0}, {10, 0, 50}, {0, 0, 100}, {10, 0, 150}},
       45.0f,
       {{10, 0, 150}, {0, 0, 0}},
       {11.31f, -176.19f}},
      {"a hairpin above a high limit",
       {{0, 0, 0}, {0, 0, 80}, {4, 0, 0}},
       150.0f,
       {{0, 0, 80}},
       {0.0f}},
      {"two points make no corner", {{0, 0, 0}, {0, 0, 50}}, 10.0f, {}, {}},
  };
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BrakeZoneDef> zones =
        cornerBrakeZones(c.points, c.sharperThan, {.targetSpeed = 20});
    // Has to stop the test on a mismatch, since the loop below uses one index for both expected
    // lists.
    ASSERT_EQ(zones.size(), c.at.size());
    for (std::size_t i = 0; i < zones.size(); ++i) {
      auto found = std::find_if(zones.begin(), zones.end(),
                                [&](const BrakeZoneDef& z) { return z.position == c.at[i]; });
      ASSERT_NE(found, zones.end()) << "no zone at corner " << i;
      // deltaAngle compares headings round the circle, so -180 and 180 would count as equal.
      EXPECT_NEAR(engine::deltaAngle(found->yaw, c.yaw[i]), 0.0f, 0.1f);
      EXPECT_EQ(found->targetSpeed, 20.0f);
    }
  }
}

}  // namespace
