/*
 * Exercises the widgets through their setters and through simulated clicks, and checks the values
 * read back and what listeners hear. Clicks name their target by its path in the scene, so object
 * names and parents matter. Two tables drive most cases: one arranges a button and counts clicks,
 * the other sets a value on a new widget and reads it back. The remaining tests follow the order
 * and number of notifications, which is where repeated, silent and clamped changes differ.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/testkit/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"

using engine::Button;
using engine::GameObject;
using engine::testkit::World;

namespace {

// Canvas/Menu/Play, with a button counting its clicks.
struct Menu {
  // Each object needs the one before it as its parent, and members are initialised in the order
  // they are declared, so keep that order below.
  explicit Menu(World& world)
      : canvas(world.scene().createObject("Canvas")),
        menu(world.scene().createObject("Menu", &canvas.transform())),
        play(world.scene().createObject("Play", &menu.transform())),
        button(play.addComponent<Button>(engine::Rect{100, 100, 200, 80})) {
    canvas.addComponent<engine::Canvas>();
    // The listener holds this, so a Menu must not be copied or moved while its button can still be
    // clicked.
    button.addListener([this] { ++clicks; });
  }
  GameObject& canvas;
  GameObject& menu;
  GameObject& play;
  Button& button;
  int clicks = 0;
};

struct ClickCase {
  const char* name;
  std::function<void(Menu&)> arrange;
  int expectedClicks;
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ButtonClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ButtonClick, RunsListenersOnlyWhenItCan) {
  World world;
  Menu menu(world);
  GetParam().arrange(menu);
  world.click("Canvas/Menu/Play");
  EXPECT_EQ(menu.clicks, GetParam().expectedClicks);
}

const ClickCase kClickCases[] = {
    {"Interactable", [](Menu&) {}, 1},
    {"NotInteractable", [](Menu& m) { m.button.setInteractable(false); }, 0},
    {"Disabled", [](Menu& m) { m.button.setEnabled(false); }, 0},
    {"ObjectInactive", [](Menu& m) { m.play.setActive(false); }, 0},
    {"ParentInactive", [](Menu& m) { m.menu.setActive(false); }, 0},
    {"ReactivatedAndInteractableAgain",
     [](Menu& m) {
       // The button is changed while its parent is inactive, and both are restored in turn. One
       // click must then count once, with neither switch left behind.
       m.menu.setActive(false);
       m.button.setInteractable(false);
       m.menu.setActive(true);
       m.button.setInteractable(true);
     },
     1},
    {"ListenersRemoved", [](Menu& m) { m.button.removeAllListeners(); }, 0},
};

INSTANTIATE_TEST_SUITE_P(Ui, ButtonClick, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonTest, ThrowingListenerIsLoggedAndTheOthersStillRun) {
  World world;
  Menu menu(world);
  std::vector<int> order;
  // Drops the listener that counts clicks, so only the three below are called.
  menu.button.removeAllListeners();
  menu.button.addListener([&] { order.push_back(1); });
  menu.button.addListener([&] {
    order.push_back(2);
    throw std::runtime_error("boom");
  });
  // The returned handle is what removes this one listener later.
  auto third = menu.button.addListener([&] { order.push_back(3); });
  world.click("Canvas/Menu/Play");
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  // One throwing listener gives exactly one log entry, and the third listener still runs after it.
  ASSERT_EQ(world.logEntries().size(), 1u);
  EXPECT_EQ(world.logEntries()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(world.logLines()[0], "Exception in Button.onClick on 'Canvas/Menu/Play': boom");

  menu.button.removeListener(third);
  order.clear();
  world.click("Canvas/Menu/Play");
  // The second listener throws again on this click, but stays registered: only the removed one is
  // gone.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(ButtonTest, ClickOnAMissingObjectOrAnObjectWithoutButtonThrowsNamingThePath) {
  World world;
  Menu menu(world);
  // The message is checked too, so the exception is caught by hand instead of with EXPECT_THROW.
  try {
    world.click("Canvas/Menu/Nowhere");
    FAIL() << "no throw";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("Canvas/Menu/Nowhere"), std::string::npos);
  }
  // This object exists but has no Button, and the same exception type covers that.
  EXPECT_THROW(world.click("Canvas/Menu"), std::invalid_argument);
  EXPECT_EQ(menu.clicks, 0);
}

TEST(ToggleTest, RaisesOnlyOnARealChange) {
  World world;
  auto& toggle = world.scene().createObject("Sound").addComponent<engine::Toggle>(false);
  std::vector<bool> heard;
  toggle.addListener([&](bool on) { heard.push_back(on); });

  toggle.setIsOn(true);
  toggle.setIsOn(true);
  // Changes the value silently, so the next call finds the toggle already off and raises nothing.
  toggle.setIsOnWithoutNotify(false);
  toggle.setIsOn(false);
  toggle.setIsOn(true);
  world.click("Sound");
  toggle.setInteractable(false);
  world.click("Sound");

  // The first on, the second on after the silent reset, and the off from the first click. The
  // second click does nothing because the toggle isn't interactable.
  EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(toggle.isOn());
}

TEST(ToggleTest, GroupKeepsOneOn) {
  World world;
  auto& group = world.scene().createObject("Modes").addComponent<engine::ToggleGroup>();
  auto& buttons = world.scene().createObject("Buttons").addComponent<engine::Toggle>(true);
  auto& tilt = world.scene().createObject("Tilt").addComponent<engine::Toggle>(false);
  buttons.setGroup(&group);
  tilt.setGroup(&group);
  std::vector<std::string> heard;
  buttons.addListener([&](bool on) { heard.push_back(on ? "buttons on" : "buttons off"); });
  tilt.addListener([&](bool on) { heard.push_back(on ? "tilt on" : "tilt off"); });

  world.click("Tilt");
  world.click("Tilt");  // the one that is on can't be tapped off

  // The toggle that loses its place is told before the new one, and the second tap adds nothing.
  EXPECT_EQ(heard, (std::vector<std::string>{"buttons off", "tilt on"}));
  EXPECT_TRUE(tilt.isOn());
  EXPECT_FALSE(buttons.isOn());
}

// Every clamped widget value: what goes in, what is read back.
struct ClampCase {
  const char* name;
  // Adds its widget to the bare object it is given, sets the value and returns what the widget
  // then holds.
  std::function<float(GameObject&)> setAndRead;
  float expected;
};
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class Clamping : public ::testing::TestWithParam<ClampCase> {};

TEST_P(Clamping, ValueStaysInRange) {
  World world;
  GameObject& object = world.scene().createObject("w");
  // NaN equals nothing, not even itself, so a NaN that got into a widget would fail here.
  EXPECT_FLOAT_EQ(GetParam().setAndRead(object), GetParam().expected);
}

// A NaN amount reads back as 1, the same as a full bar.
float fill(GameObject& o, float amount) {
  auto& image = o.addComponent<engine::Image>("bar");
  image.setFillAmount(amount);
  return image.fillAmount();
}

// A range given backwards still works: with 5 to 1, a value of 0.5 reads back as 1, the lower of
// the two ends. NaN also reads back as the minimum.
float slide(GameObject& o, float min, float max, float value, bool whole = false) {
  auto& slider = o.addComponent<engine::Slider>(min, max);
  // Set before the value, so that 2.6 arrives with rounding already on and reads back as 3.
  slider.setWholeNumbers(whole);
  slider.setValue(value);
  return slider.value();
}

float scroll(GameObject& o, float position) {
  auto& view = o.addComponent<engine::ScrollRect>();
  view.setHorizontalNormalizedPosition(position);
  return view.horizontalNormalizedPosition();
}

const ClampCase kClampCases[] = {
    {"FillInside", [](GameObject& o) { return fill(o, 0.4f); }, 0.4f},
    {"FillAbove", [](GameObject& o) { return fill(o, 1.1f); }, 1.0f},
    {"FillBelow", [](GameObject& o) { return fill(o, -0.5f); }, 0.0f},
    {"FillNaNKeepsFull", [](GameObject& o) { return fill(o, std::nanf("")); }, 1.0f},
    {"SliderInside", [](GameObject& o) { return slide(o, 0.3f, 5.0f, 2.0f); }, 2.0f},
    {"SliderAbove", [](GameObject& o) { return slide(o, 0.3f, 5.0f, 9.0f); }, 5.0f},
    {"SliderBelow", [](GameObject& o) { return slide(o, 0.3f, 5.0f, 0.1f); }, 0.3f},
    {"SliderWholeNumbers", [](GameObject& o) { return slide(o, 0, 10, 2.6f, true); }, 3.0f},
    {"SliderReversedRange", [](GameObject& o) { return slide(o, 5.0f, 1.0f, 0.5f); }, 1.0f},
    {"SliderNaNKeepsMin", [](GameObject& o) { return slide(o, 1, 2, std::nanf("")); }, 1.0f},
    {"ScrollInside", [](GameObject& o) { return scroll(o, 0.05f); }, 0.05f},
    {"ScrollAbove", [](GameObject& o) { return scroll(o, 1.5f); }, 1.0f},
    {"ScrollBelow", [](GameObject& o) { return scroll(o, -0.2f); }, 0.0f},
};

INSTANTIATE_TEST_SUITE_P(Ui, Clamping, ::testing::ValuesIn(kClampCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SliderTest, ListenersHearOnlyRealChangesIncludingARangeThatMovesTheValue) {
  World world;
  auto& slider =
      world.scene().createObject("Sensitivity").addComponent<engine::Slider>(0.0f, 10.0f);
  std::vector<float> heard;
  slider.addListener([&](float v) { heard.push_back(v); });
  // Clamped to 10 before listeners are called, so they hear 10 and not 12.
  slider.setValue(12.0f);
  slider.setValue(10.0f);  // already there once clamped
  slider.setValueWithoutNotify(4.0f);
  // The value is 4 after the silent change, so the new range pushes it down to 3. That counts as a
  // real change and is heard.
  slider.setRange(0.0f, 3.0f);
  // Half of the new range 0 to 3 is 1.5; with the old range it would have been 5.
  slider.setNormalizedValue(0.5f);
  EXPECT_EQ(heard, (std::vector<float>{10.0f, 3.0f, 1.5f}));
}

}  // namespace
