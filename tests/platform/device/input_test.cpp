/*
 * Feeds raw key, touch and axis changes into Input and checks what frames see of them. Key and
 * touch changes made between frames wait until world.step() starts the next one, so the checks
 * come after the step that should show the change. Input is reached through static calls, and a
 * new World is what clears it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/device/input.h"
#include "platform/testkit/world.h"

using engine::Input;
using engine::Key;
using engine::TouchPhase;
using engine::testkit::World;

namespace {

// Records what its update sees of the back key, frame by frame.
class BackKeyWatcher : public engine::Behaviour {
 public:
  // Asked from inside update, so the edge is proved visible to components during the frame and not
  // just to the test afterwards.
  void update() override { seen.push_back(Input::backKeyDown()); }
  std::vector<bool> seen;
};

TEST(InputTest, KeyEdgesLastExactlyOneFrame) {
  World world;
  auto& watcher = world.scene().createObject("Menu").addComponent<BackKeyWatcher>();
  world.step();
  Input::setKey(Key::Escape, true);
  EXPECT_FALSE(Input::getKeyDown(Key::Escape));  // not before the next frame
  world.step();
  EXPECT_TRUE(Input::getKey(Key::Escape));
  // A second press of a held key must not make a second edge.
  Input::setKey(Key::Escape, true);  // auto-repeat
  world.step();
  EXPECT_TRUE(Input::getKey(Key::Escape));
  EXPECT_FALSE(Input::getKeyUp(Key::Escape));
  Input::setKey(Key::Escape, false);
  world.step();
  EXPECT_TRUE(Input::getKeyUp(Key::Escape));
  EXPECT_FALSE(Input::getKey(Key::Escape));
  world.step();
  EXPECT_FALSE(Input::getKeyUp(Key::Escape));
  // One entry per step: before the press, the press, the repeat, the release and the frame after
  // it.
  EXPECT_EQ(watcher.seen, (std::vector<bool>{false, true, false, false, false}));
}

TEST(InputTest, ATapWithinOneFrameStillGoesDownAndUp) {
  World world;
  Input::setKey(Key::S, true);
  Input::setKey(Key::S, false);
  world.step();
  EXPECT_TRUE(Input::getKeyDown(Key::S));
  EXPECT_TRUE(Input::getKeyUp(Key::S));
  EXPECT_FALSE(Input::getKey(Key::S));
  world.step();
  EXPECT_FALSE(Input::getKeyDown(Key::S));
}

TEST(InputTest, TouchesGoThroughTheirPhasesWithMovementSinceTheLastFrame) {
  World world;
  Input::beginTouch(7, {100, 200});
  world.step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
  Input::moveTouch(7, {130, 190});
  world.step();
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
  // From (100, 200) to (130, 190) is a movement of (30, -10).
  EXPECT_EQ(Input::touch(0).deltaPosition, glm::vec2(30, -10));
  world.step();
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::touch(0).deltaPosition, glm::vec2(0, 0));
  // An ended touch stays listed for one frame so that its end can be seen; a step later index 0 is
  // out of range.
  Input::endTouch(7);
  world.step();
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
  world.step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_THROW(Input::touch(0), std::out_of_range);

  Input::beginTouch(1, {5, 5});  // lifted before any frame saw it
  // A touch has a single phase per frame, so unlike the key tap above, whose two edges share a
  // frame, the end is held back until the next one.
  Input::endTouch(1);
  world.step();
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
  world.step();
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
}

TEST(InputTest, AxesHoldTheirValueAndAnUnknownNameThrows) {
  World world;
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse ScrollWheel"), 0.0f);
  Input::setAxis("Horizontal", -0.5f);
  world.step();
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), -0.5f);
  EXPECT_THROW(Input::getAxis("Horizontl"), std::invalid_argument);
}

TEST(InputTest, EveryWorldStartsWithNothingPressed) {
  {
    World world;
    Input::setKey(Key::P, true);
    // Without this step the key would still be waiting for a frame, not held, when the world ends.
    world.step();
  }
  World world;
  world.step();
  EXPECT_FALSE(Input::getKey(Key::P));
}

}  // namespace
