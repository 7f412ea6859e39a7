/*
 * Checks points, headings and lengths along paths, then followers that move on them. The
 * parameterized cases walk an open elbow and a closed square by distance, with the end rule
 * deciding what happens outside the path's length. The later tests cover smoothing, the transform
 * of the path's object, and followers whose position is speed times elapsed time put through the
 * same end rules.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/packages/pathfollow/path.h"
#include "platform/packages/pathfollow/path_follower.h"
#include "platform/testkit/world.h"

using engine::Path;
using engine::PathEndRule;
using engine::PathFollower;
using engine::PathShape;
using engine::testkit::World;

namespace {

const std::vector<glm::vec3> kElbow{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};               // 20 long
const std::vector<glm::vec3> kSquare{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};  // 40 closed

// One query and its answer. heading has to be a unit vector, because it is compared through a dot
// product.
struct DistanceCase {
  const char* name;
  bool closed;
  float distance;
  PathEndRule rule;
  glm::vec3 point;
  glm::vec3 heading;
};

// Names the case in test listings; the raw bytes would hold a pointer and padding.
void PrintTo(const DistanceCase& c, std::ostream* out) { *out << c.name; }

class PathAtDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(PathAtDistance, PointAndHeading) {
  const DistanceCase& c = GetParam();
  World world;
  auto& path = world.scene().createObject("Path").addComponent<Path>(c.closed ? kSquare : kElbow,
                                                                     PathShape::Linear, c.closed);
  glm::vec3 p = path.pointAtDistance(c.distance, c.rule);
  EXPECT_LT(glm::distance(p, c.point), 1e-4f) << p.x << ", " << p.y << ", " << p.z;
  // Turns the forward axis, +z, by the path's rotation. A dot product above 0.9999 means less than
  // one degree off.
  glm::vec3 facing = path.rotationAtDistance(c.distance, c.rule) * glm::vec3(0, 0, 1);
  EXPECT_GT(glm::dot(facing, c.heading), 0.9999f);
}

// Loop wraps by the length: on the elbow 25 becomes 5 and -5 becomes 15, on the square 45 becomes
// 5. Stop clamps instead, so 25 on the elbow gives its end at 20. On the closed square, Stop at 45
// gives 40, which is the starting point again, but the heading stays that of the last leg, -z.
INSTANTIATE_TEST_SUITE_P(
    EndRules, PathAtDistance,
    ::testing::Values(
        DistanceCase{"OpenStart", false, 0, PathEndRule::Stop, {0, 0, 0}, {1, 0, 0}},
        DistanceCase{"OpenFirstLeg", false, 5, PathEndRule::Stop, {5, 0, 0}, {1, 0, 0}},
        DistanceCase{"OpenSecondLeg", false, 15, PathEndRule::Loop, {10, 0, 5}, {0, 0, 1}},
        DistanceCase{"OpenPastEndStops", false, 25, PathEndRule::Stop, {10, 0, 10}, {0, 0, 1}},
        DistanceCase{"OpenBeforeStartStops", false, -3, PathEndRule::Stop, {0, 0, 0}, {1, 0, 0}},
        DistanceCase{"OpenPastEndLoops", false, 25, PathEndRule::Loop, {5, 0, 0}, {1, 0, 0}},
        DistanceCase{"OpenBeforeStartLoops", false, -5, PathEndRule::Loop, {10, 0, 5}, {0, 0, 1}},
        DistanceCase{"ClosedLastLeg", true, 35, PathEndRule::Loop, {0, 0, 5}, {0, 0, -1}},
        DistanceCase{"ClosedSecondLap", true, 45, PathEndRule::Loop, {5, 0, 0}, {1, 0, 0}},
        DistanceCase{"ClosedPastEndStops", true, 45, PathEndRule::Stop, {0, 0, 0}, {0, 0, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathShapeAndPlacement, SmoothPassesThroughItsPointsAndFollowsItsObject) {
  World world;
  auto& go = world.scene().createObject("Path");
  auto& path = go.addComponent<Path>(kSquare, PathShape::Smooth, true);
  float length = path.length();
  // Through the corners it bulges past the square, staying inside their circle.
  EXPECT_GT(length, 40.0f);
  // The circle through the corners has the square's diagonal as its diameter: 10 x 1.414 x 3.1416,
  // about 44.4.
  EXPECT_LT(length, 10.0f * std::sqrt(2.0f) * 3.14159f);
  for (const auto& corner : kSquare) {
    float nearest = 1e9f;
    // Samples 0.01 apart put one within about 0.005 of any point on the curve, so a corner the
    // path passes through easily meets the 0.02 limit.
    for (float d = 0; d < length; d += 0.01f) {
      nearest =
          std::min(nearest, glm::distance(path.pointAtDistance(d, PathEndRule::Stop), corner));
    }
    EXPECT_LT(nearest, 0.02f);
  }

  // Straight control points stay a straight line whatever the smoothing.
  path.setPoints({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
  // Has to be opened too: a closed path would also run back from the last point to the first, and
  // its length would not be 10.
  path.setClosed(false);
  EXPECT_NEAR(path.length(), 10.0f, 1e-3f);
  EXPECT_LT(glm::distance(path.pointAtDistance(7.5f, PathEndRule::Stop), {7.5f, 0, 0}), 1e-3f);

  go.transform().setPosition({0, 0, 100});
  go.transform().setLocalScale(glm::vec3(2.0f));
  // Lengths and distances are in world units. At scale 2 the path is 20 long, and distance 5 lies
  // 5 world units along it, which is 2.5 in the path's own space; the object's position adds z =
  // 100.
  EXPECT_NEAR(path.length(), 20.0f, 1e-3f);
  EXPECT_LT(glm::distance(path.pointAtDistance(5, PathEndRule::Stop), {5, 0, 100}), 1e-3f);
}

TEST(PathFollowerMoves, AlongThePathUnderItsEndRule) {
  World world;
  // The elbow is left open, so the looper jumps from the end back to the start.
  auto& path = world.scene().createObject("Path").addComponent<Path>(kElbow, PathShape::Linear);
  auto& stopper = world.scene().createObject("Stopper").addComponent<PathFollower>(
      &path, 4.0f, PathEndRule::Stop);
  auto& looper = world.scene().createObject("Looper").addComponent<PathFollower>(&path, 4.0f,
                                                                                 PathEndRule::Loop);
  world.runFor(2.5);  // 10 units: the elbow's corner
  EXPECT_LT(glm::distance(stopper.transform().position(), {10, 0, 0}), 1e-3f);
  // The elbow is 20 long, so at 10 the follower is halfway.
  EXPECT_FALSE(stopper.reachedEnd());

  // The stopper is held at 20, the far end. The looper wraps to 24 - 20 = 4, back on the first leg
  // and facing +x.
  world.runFor(3.5);  // 24 units in all
  EXPECT_TRUE(stopper.reachedEnd());
  EXPECT_LT(glm::distance(stopper.transform().position(), {10, 0, 10}), 1e-3f);
  EXPECT_LT(glm::distance(looper.transform().position(), {4, 0, 0}), 1e-3f);
  EXPECT_GT(glm::dot(looper.transform().forward(), glm::vec3(1, 0, 0)), 0.9999f);
}

}  // namespace
