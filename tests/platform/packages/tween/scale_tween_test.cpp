/*
 * Drives scale-from tweens on a panel resting at scale 2 and reads the scale back after stretches
 * of simulated time. A tween jumps the named axes to the given start at once, eases them back to
 * the resting scale, reports completion and takes its component off the object. The cases vary the
 * easing, a restart in mid-run, a delay and the clock that feeds the tween.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/packages/tween/tween.h"
#include "platform/testkit/world.h"

using engine::Ease;
using engine::GameObject;
using engine::ScaleTween;
using engine::Tween;
using engine::TweenClock;
using engine::testkit::World;

namespace {

class ScaleFrom : public ::testing::Test {
 protected:
  void SetUp() override { panel.transform().setLocalScale({2, 2, 2}); }
  glm::vec3 scale() const { return panel.transform().localScale(); }
  void expectScale(glm::vec3 expected) const {
    EXPECT_LT(glm::distance(scale(), expected), 1e-3f)
        << scale().x << ", " << scale().y << ", " << scale().z;
  }

  World world;
  GameObject& panel = world.scene().createObject("Panel");
};

// The pop-in: x and y from 0, z untouched, one second of easeInOutExpo.
TEST_F(ScaleFrom, PopsInFromTheGivenAxesAndRemovesItself) {
  bool completed = false;
  auto& tween = Tween::scaleFrom(panel, {.x = 0.0f, .y = 0.0f}, 1.0f, Ease::EaseInOutExpo);
  tween.onComplete = [&] { completed = true; };
  expectScale({0, 0, 2});
  world.runFor(0.25);
  // EaseInOutExpo at a quarter of the time gives 2^(20 x 0.25 - 10) / 2 = 1/64 = 0.015625, scaled
  // by the resting 2.
  expectScale(glm::vec3(2.0f * 0.015625f, 2.0f * 0.015625f, 2.0f));
  world.runFor(0.25);
  expectScale({1, 1, 2});
  world.runFor(0.55);
  EXPECT_EQ(scale(), glm::vec3(2.0f)) << "ends exactly at the resting scale";
  EXPECT_TRUE(completed);
  EXPECT_EQ(panel.getComponent<ScaleTween>(), nullptr);
}

TEST_F(ScaleFrom, RestartedHalfwayStillEndsAtFullSize) {
  Tween::scaleFrom(panel, {.x = 0.0f, .y = 0.0f}, 1.0f, Ease::Linear);
  world.runFor(0.5);
  // At this moment x and y stand at 1. The second tween must still aim for 2, so the resting scale
  // cannot simply be read from the half-grown panel.
  Tween::scaleFrom(panel, {.x = 0.0f, .y = 0.0f}, 1.0f, Ease::Linear);
  world.runFor(1.1);
  expectScale({2, 2, 2});
  EXPECT_EQ(panel.getComponents<ScaleTween>().size(), 0u);
}

TEST_F(ScaleFrom, DelayHoldsTheStartAndClocksDiffer) {
  Tween::scaleFrom(panel, {.x = 1.0f}, 1.0f, Ease::Linear, 0.5f);
  world.runFor(0.45);
  expectScale({1, 2, 2});
  world.runFor(0.55);  // half a second into the tween
  expectScale({1.5f, 2, 2});

  GameObject& paused = world.scene().createObject("Paused");
  engine::Time::setTimeScale(0.0f);
  Tween::scaleFrom(panel, {.z = 0.0f}, 0.5f, Ease::Linear, 0.0f, TweenClock::Scaled);
  Tween::scaleFrom(paused, {.z = 0.0f}, 0.5f, Ease::Linear, 0.0f, TweenClock::Unscaled);
  world.runFor(0.6);
  EXPECT_EQ(panel.transform().localScale().z, 0.0f) << "game time stands still";
  // SetUp enlarges the panel alone, so this object rests at the default scale of 1, not 2.
  EXPECT_EQ(paused.transform().localScale().z, 1.0f) << "real time runs on";
}

}  // namespace
