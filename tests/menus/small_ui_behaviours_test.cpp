/*
 * Builds small scenes in code, moves simulated time forward and checks how little screen
 * behaviours change their objects: blinking, popping in, hiding after a delay, showing scroll
 * arrows and logging a level. Each test makes its own world, and where components need wiring this
 * is done before the build scope closes. The timed checks fall between the moments when something
 * changes, so frame rounding does not decide the result.
 */
#include <gtest/gtest.h>

#include "content/builders/Widgets.h"
#include "menus/BlinkImage.h"
#include "menus/BlinkText.h"
#include "menus/ScaleSample.h"
#include "menus/Scrollview.h"
#include "menus/SelfDecativator.h"
#include "menus/test.h"
#include "platform/testkit/world.h"
#include "platform/ui/scroll_rect.h"
#include "state/MConstants.h"

namespace {

constexpr engine::Rect kBox{10, 10, 200, 60};
// The delays checked with this frame are whole numbers of it: 0.3 s is six frames and 2 s is
// forty.
constexpr double kFrame = 0.05;

// A blinking element on Canvas/Blink, built hidden; returns the element.
template <class Blink, class Element>
Element& buildBlink(engine::testkit::World& world) {
  engine::Engine::BuildScope scope(world.engine());
  engine::GameObject& canvas = game::content::addCanvas(world.scene(), "Canvas");
  engine::GameObject& object = game::content::addPanel(canvas, "Blink", kBox);
  Element& element = game::content::addWidget<Element>(object, "Element", kBox);
  object.addComponent<Blink>().flashingText = &element;
  // Left hidden so that the caller's first setActive(true) starts the rhythm and its times count
  // from there.
  object.setActive(false);
  return element;
}

// The element switches after each 0.3 s of being shown, so changes fall at 0.3, 0.6 and 0.9 s. The
// checks at 0.2, 0.4, 0.7 and 1.0 s each lie 0.1 s, or two frames, from the nearest change.
template <class Blink, class Element>
void checkBlinking() {
  engine::testkit::World world;
  Element& element = buildBlink<Blink, Element>(world);
  engine::GameObject& object = *world.find("Canvas/Blink");
  object.setActive(true);
  EXPECT_TRUE(element.enabled());
  world.runFor(0.2, kFrame);
  EXPECT_TRUE(element.enabled());
  world.runFor(0.2, kFrame);  // 0.4 s
  EXPECT_FALSE(element.enabled());
  world.runFor(0.3, kFrame);  // 0.7 s
  EXPECT_TRUE(element.enabled());

  // Hidden while off: it stays off until shown again, then starts on.
  world.runFor(0.3, kFrame);  // 1.0 s
  ASSERT_FALSE(element.enabled());
  object.setActive(false);
  world.runFor(1.0, kFrame);
  EXPECT_FALSE(element.enabled());
  object.setActive(true);
  // Showing the object switches the element on at once, before a frame has run.
  EXPECT_TRUE(element.enabled());

  // The component alone switched off and on: still one rhythm, from the new start.
  world.runFor(0.1, kFrame);
  object.getComponent<Blink>()->setEnabled(false);
  world.runFor(0.1, kFrame);
  object.getComponent<Blink>()->setEnabled(true);
  // Now 0.4 s after the showing but 0.2 s after the re-enable. A rhythm left from the showing
  // would have switched the element off at 0.3 s, so finding it on means the old rhythm was
  // dropped.
  world.runFor(0.2, kFrame);
  EXPECT_TRUE(element.enabled());
  world.runFor(0.2, kFrame);
  EXPECT_FALSE(element.enabled());
}

TEST(BlinkTest, LabelsAndImagesBlinkEveryPointThreeSecondsWhileShown) {
  {
    SCOPED_TRACE("text");
    checkBlinking<game::BlinkText, engine::Text>();
  }
  {
    SCOPED_TRACE("image");
    checkBlinking<game::BlinkImage, engine::Image>();
  }
}

// Scale x and y are zero as soon as the build scope closes, while z keeps its 4. The parts come
// out between 0.45 and 0.55 s. By 1.05 s the scale is exactly the one set here, so the component
// has to remember it before setting it to zero.
TEST(ScaleSampleTest, PopsInFromNothingAndBringsOutItsPartsHalfASecondLater) {
  engine::testkit::World world;
  game::ScaleSample* pop = nullptr;
  {
    engine::Engine::BuildScope scope(world.engine());
    engine::GameObject& object = world.scene().createObject("Popup");
    object.transform().setLocalScale({2.0f, 3.0f, 4.0f});
    pop = &object.addComponent<game::ScaleSample>();
    pop->Image = &world.scene().createObject("Badge", &object.transform());
    for (const char* name : {"First", "Second"}) {
      pop->Images.push_back(&world.scene().createObject(name, &object.transform()));
    }
    pop->Images.push_back(nullptr);  // a hole in the list is skipped
    pop->Image->setActive(false);
    // Stops at two because the third entry is null and has no object to hide.
    for (int i = 0; i < 2; ++i) pop->Images[static_cast<std::size_t>(i)]->setActive(false);
  }
  engine::Transform& transform = world.find("Popup")->transform();
  EXPECT_EQ(transform.localScale(), glm::vec3(0.0f, 0.0f, 4.0f));
  world.runFor(0.45, kFrame);
  EXPECT_FALSE(pop->Image->activeSelf());
  world.runFor(0.1, kFrame);
  EXPECT_TRUE(pop->Image->activeSelf());
  EXPECT_TRUE(pop->Images[0]->activeSelf());
  EXPECT_TRUE(pop->Images[1]->activeSelf());
  world.runFor(0.5, kFrame);
  EXPECT_EQ(transform.localScale(), glm::vec3(2.0f, 3.0f, 4.0f));
}

// An object that hides itself 2 s after each enable.
engine::GameObject& hint(engine::testkit::World& world) {
  engine::Engine::BuildScope scope(world.engine());
  engine::GameObject& object = world.scene().createObject("Hint");
  object.addComponent<game::SelfDecativator>().deactiveTime = 2.0f;
  return object;
}

// The checks at 1.9 s and 2.1 s stand two frames on either side of the 2 s delay.
TEST(SelfDecativatorTest, HidesItsObjectSomeSecondsAfterEachEnable) {
  engine::testkit::World world;
  engine::GameObject& object = hint(world);
  world.runFor(1.9, kFrame);
  EXPECT_TRUE(object.activeSelf());
  world.runFor(0.2, kFrame);
  EXPECT_FALSE(object.activeSelf());
}

// In free mode the first enable hides the object within one frame. The re-enable at about 1.05 s
// gets the full 2 s: the object is still shown 1.5 s later and gone 2.1 s later.
TEST(SelfDecativatorTest, InFreeDrivingItHidesAtOnceAndAReEnableCountsAfresh) {
  engine::testkit::World world;
  // A static value, so it is set before the object is built and its first frame runs.
  game::MConstants::CurrentGameMode = game::GAME_MODES::FREE;
  engine::GameObject& object = hint(world);
  world.step(kFrame);
  EXPECT_FALSE(object.activeSelf());
  world.runFor(1.0, kFrame);
  object.setActive(true);
  world.runFor(1.5, kFrame);  // past the first enable's deadline
  EXPECT_TRUE(object.activeSelf());
  world.runFor(0.6, kFrame);
  EXPECT_FALSE(object.activeSelf());
}

TEST(ScrollviewTest, EachArrowShowsWhileThereIsMoreOnItsSide) {
  engine::testkit::World world;
  engine::ScrollRect* scroll = nullptr;
  {
    engine::Engine::BuildScope scope(world.engine());
    engine::GameObject& canvas = game::content::addCanvas(world.scene(), "Canvas");
    auto& arrows = canvas.addComponent<game::Scrollview>();
    scroll = &game::content::addWidget<engine::ScrollRect>(canvas, "Levels", kBox);
    arrows.scrollRect = scroll;
    arrows.leftArrowOverLay = &game::content::addImage(canvas, "Left", kBox);
    arrows.rightArrowOverLay = &game::content::addImage(canvas, "Right", kBox);
  }
  struct Case {
    float position;
    bool left, right;
  };
  // At 0.05 the left arrow is still hidden and at 0.95 the right one is, so each end has a margin
  // and need not be reached exactly.
  for (Case c : {Case{0.0f, false, true}, Case{0.05f, false, true}, Case{0.5f, true, true},
                 Case{0.95f, true, false}, Case{1.0f, true, false}}) {
    SCOPED_TRACE(c.position);
    scroll->setHorizontalNormalizedPosition(c.position);
    // One frame lets the arrows catch up with the new position before they are checked.
    world.step();
    EXPECT_EQ(world.find("Canvas/Left")->activeSelf(), c.left);
    EXPECT_EQ(world.find("Canvas/Right")->activeSelf(), c.right);
  }
}

TEST(testTest, EachPressLogsTheNextLevelWithItsEnvironment) {
  engine::testkit::World world;
  auto& button = world.scene().createObject("Debug").addComponent<game::test>();
  // The level counts up from 1 with each press while the environment goes round three values, so
  // level 4 is back at environment 1.
  for (int i = 0; i < 4; ++i) button.btn();
  for (const char* line : {"1  env 1", "2  env 2", "3  env 3", "4  env 1"}) {
    EXPECT_TRUE(world.logContains(line)) << line;
  }
}

}  // namespace
