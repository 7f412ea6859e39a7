/*
 * Checks the animation curve and the vector form of rotateTowards against values worked out by
 * hand, partly in tables run through a loop. Vector results are compared by distance, so one check
 * judges direction and length together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/core/animation_curve.h"
#include "platform/core/math.h"

using engine::AnimationCurve;

namespace {

TEST(AnimationCurveTest, EasesBetweenKeysAndHoldsTheEndValuesOutside) {
  AnimationCurve curve{{1.0f, 2.0f}, {0.0f, 0.0f}, {3.0f, -1.0f}};  // keys in any order
  struct Case {
    float time, value;
  };
  // Between keys the value follows 3u^2 - 2u^3, with u the fraction of the span: at 0.25 that is
  // 0.1875 - 0.03125 = 0.15625, times the rise of 2. NaN is expected to read as the first key's
  // value.
  const Case cases[] = {
      {-5.0f, 0.0f},
      {0.0f, 0.0f},
      {0.5f, 1.0f},              // half way, half the rise
      {0.25f, 2.0f * 0.15625f},  // slow out of a flat key
      {1.0f, 2.0f},
      {2.0f, 0.5f},
      {3.0f, -1.0f},
      {100.0f, -1.0f},
      {std::numeric_limits<float>::infinity(), -1.0f},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(curve.evaluate(c.time), c.value, 1e-5f) << c.time;
  // Flat at every key: the slope either side of a key is next to nothing.
  EXPECT_NEAR(curve.evaluate(1.001f), 2.0f, 1e-4f);
  EXPECT_NEAR(curve.evaluate(0.999f), 2.0f, 1e-4f);
}

TEST(AnimationCurveTest, AKeyAtAnExistingTimeReplacesItAndAnEmptyCurveReadsZero) {
  AnimationCurve curve;
  EXPECT_EQ(curve.evaluate(1.0f), 0.0f);
  curve.addKey(1.0f, 5.0f);
  EXPECT_EQ(curve.evaluate(-1.0f), 5.0f);
  curve.addKey(1.0f, 7.0f);
  ASSERT_EQ(curve.keys().size(), 1u);
  EXPECT_EQ(curve.evaluate(3.0f), 7.0f);
}

TEST(VectorRotateTowardsTest, TurnsByAtMostTheAngleAndMovesTheLength) {
  struct Case {
    const char* name;
    glm::vec3 from, to;
    float degrees, length;
    glm::vec3 expected;
  };
  const float s = std::sin(glm::radians(30.0f)), c = std::cos(glm::radians(30.0f));
  // Turn and change of length are capped separately: length 2 towards 5 with a step of 1 gives 3.
  // A zero start has no direction, so the result takes the target's.
  const Case cases[] = {
      {"part of the way", {0, 0, 1}, {1, 0, 0}, 30, 0, {s, 0, c}},
      {"all of the way", {0, 0, 1}, {1, 0, 0}, 120, 0, {1, 0, 0}},
      {"length follows", {0, 0, 2}, {0, 0, 5}, 10, 1, {0, 0, 3}},
      {"length arrives", {0, 0, 2}, {3, 0, 0}, 180, 10, {3, 0, 0}},
      {"away, negative", {0, 0, 1}, {1, 0, 0}, -30, 0, {-s, 0, c}},
      {"from nothing", {0, 0, 0}, {0, 0, 4}, 10, 1, {0, 0, 1}},
  };
  for (const Case& k : cases) {
    glm::vec3 got = engine::rotateTowards(k.from, k.to, k.degrees, k.length);
    EXPECT_NEAR(glm::distance(got, k.expected), 0.0f, 1e-5f) << k.name;
  }
  // Straight opposite: some way round, never stuck.
  glm::vec3 half = engine::rotateTowards({0, 0, 1}, {0, 0, -1}, 90, 0);
  // A zero dot product accepts a quarter turn about whichever axis was chosen.
  EXPECT_NEAR(glm::dot(half, glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(half), 1.0f, 1e-5f);
}

}  // namespace
