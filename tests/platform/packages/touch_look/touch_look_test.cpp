/*
 * Feeds made-up touches to the look control and reads the mouse axes it drives. Each frame's axis
 * value is the finger's movement since the last frame times the sensitivity, here 0.5. Whether a
 * finger counts is settled by where it landed, not by where it is now.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/device/input.h"
#include "platform/packages/touch_look/touch_look.h"
#include "platform/testkit/world.h"

using engine::Input;
using engine::TouchLook;
using engine::testkit::World;

namespace {

// The look area is the right half of a 1280 x 720 screen; the left half holds buttons.
struct LookScene : ::testing::Test {
  World world;
  TouchLook& look = world.scene().createObject("Look").addComponent<TouchLook>();

  void SetUp() override {
    look.regionMin = {640, 0};
    look.regionMax = {1280, 720};
    look.sensitivity = 0.5f;
  }
  static glm::vec2 axes() { return {Input::getAxis("Mouse X"), Input::getAxis("Mouse Y")}; }
};

TEST_F(LookScene, DragInTheRegionFeedsTheAxesEachFrame) {
  Input::beginTouch(1, {900, 300});
  world.step();
  EXPECT_EQ(axes(), glm::vec2(0.0f)) << "no movement on the frame the finger lands";
  Input::moveTouch(1, {920, 290});
  world.step();
  // Moved by (20, -10), halved by the sensitivity.
  EXPECT_EQ(axes(), glm::vec2(10.0f, -5.0f));
  world.step();
  EXPECT_EQ(axes(), glm::vec2(0.0f)) << "a finger held still turns nothing";
  Input::moveTouch(1, {1300, 310});  // dragging past the region's edge keeps counting
  world.step();
  // 1300 - 920 = 380 and 310 - 290 = 20, both halved.
  EXPECT_EQ(axes(), glm::vec2(190.0f, 10.0f));
  Input::endTouch(1);
  world.step();
  world.step();
  EXPECT_FALSE(look.isDragging());
  EXPECT_EQ(axes(), glm::vec2(0.0f));
}

TEST_F(LookScene, FingersThatLandElsewhereAreIgnored) {
  Input::beginTouch(1, {100, 100});  // on a driving button
  world.step();
  Input::moveTouch(1, {300, 100});
  Input::beginTouch(2, {1000, 400});
  world.step();
  EXPECT_EQ(axes(), glm::vec2(0.0f));
  // Finger 1 is now inside the region, but it landed outside, so its 400 units must not show up.
  Input::moveTouch(1, {700, 100});
  Input::moveTouch(2, {1000, 420});
  world.step();
  EXPECT_EQ(axes(), glm::vec2(0.0f, 10.0f)) << "only the finger that began in the region";

  Input::moveTouch(2, {1040, 420});
  world.step();
  // No step follows, so disabling must itself clear the 20 that the last drag left on the X axis.
  look.setEnabled(false);
  EXPECT_EQ(axes(), glm::vec2(0.0f)) << "switched off, it leaves the axes at rest";
}

}  // namespace
