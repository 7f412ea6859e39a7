// The desktop's other inputs as the keys and the accelerometer the game reads: a gamepad's
// state, the pointer standing for the tilt, and the help that lists them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/device/input.h"
#include "platform/packages/vehicle/vehicle_settings.h"
#include "platform/render/gamepad.h"
#include "platform/render/help_overlay.h"
#include "platform/render/key_map.h"
#include "platform/render/tilt_steering.h"
#include "platform/testkit/world.h"

namespace {

using engine::Key;
using engine::PadState;

TEST(GamepadTest, EachControlHoldsTheKeyOfItsAction) {
  struct Case {
    const char* name;
    PadState pad;
    std::vector<Key> keys;
  };
  // Lets a row set only the fields it is about. The others keep the defaults of PadState, which
  // the first row shows to hold no key.
  auto pad = [](auto set) {
    PadState p;
    set(p);
    return p;
  };
  // The rows bracket the thresholds: the stick does nothing at 0.3 and steers at 0.5, a trigger
  // does nothing at 0.2 and holds its key at 0.4.
  const Case cases[] = {
      {"at rest", {}, {}},
      {"stick inside its dead zone",
       pad([](PadState& p) {
         // The 0.9 on y shows that this axis has no key, however far the stick is pushed along it.
         p.leftStick = {0.3f, 0.9f};
       }),
       {}},
      {"stick left", pad([](PadState& p) { p.leftStick.x = -0.5f; }), {Key::LeftArrow}},
      {"stick right", pad([](PadState& p) { p.leftStick.x = 1.0f; }), {Key::RightArrow}},
      {"right trigger", pad([](PadState& p) { p.rightTrigger = 0.4f; }), {Key::UpArrow}},
      {"left trigger", pad([](PadState& p) { p.leftTrigger = 1.0f; }), {Key::DownArrow}},
      {"light trigger", pad([](PadState& p) { p.rightTrigger = 0.2f; }), {}},
      {"A", pad([](PadState& p) { p.a = true; }), {Key::Space}},
      {"B", pad([](PadState& p) { p.b = true; }), {Key::Escape}},
      {"X", pad([](PadState& p) { p.x = true; }), {Key::LeftShift}},
      {"Y", pad([](PadState& p) { p.y = true; }), {Key::C}},
      {"left shoulder", pad([](PadState& p) { p.leftShoulder = true; }), {Key::G}},
      {"right shoulder", pad([](PadState& p) { p.rightShoulder = true; }), {Key::G}},
      {"gas and steer together",
       pad([](PadState& p) {
         p.rightTrigger = 1.0f;
         p.leftStick.x = -1.0f;
       }),
       {Key::UpArrow, Key::LeftArrow}},
  };
  for (const Case& c : cases) {
    engine::KeySet expected;
    // A key's enum value is its bit in the set.
    for (Key key : c.keys) expected.set(static_cast<std::size_t>(key));
    // Whole sets are compared, so a key held in excess fails just as a missing one does.
    EXPECT_EQ(engine::keysFor(c.pad), expected) << c.name;
  }
}

TEST(TiltSteeringTest, ThePointerAcrossTheCanvasTiltsTheDevice) {
  struct Case {
    float canvasX;
    float sideways;
  };
  // Sideways is (x - 640) / 1280, held to half a g each way: 960 gives 320 / 1280 = 0.25, and -300
  // would give -0.73 but stops at -0.5.
  const Case cases[] = {
      {640, 0.0f},  {0, -0.5f},    {1280, 0.5f},
      {960, 0.25f}, {-300, -0.5f},  // off the canvas: as at its edge
      {5000, 0.5f}, {NAN, 0.0f},    // no pointer: flat
  };
  for (const Case& c : cases) {
    const glm::vec3 g = engine::tiltFromPointer(c.canvasX);
    EXPECT_NEAR(g.x, c.sideways, 1e-5f) << c.canvasX;
    EXPECT_NEAR(glm::length(g), 1.0f, 1e-5f) << c.canvasX;  // gravity is still one g
    // z keeps the sign it has when the device lies flat, (0, 0, -1), so the tilt never turns it
    // face down.
    EXPECT_LT(g.z, 0.0f);
  }
}

TEST(TiltSteeringTest, TheAccelerometerFollowsThePointerOnlyWhileTiltIsChosen) {
  engine::testkit::World world;
  // A reference to the shared settings. The choice of steering reaches `tilt` through them and is
  // not passed to update.
  auto& settings = engine::vehicle::VehicleSettings::current();
  engine::TiltSteering tilt;
  tilt.update(1280);
  EXPECT_FLOAT_EQ(engine::Input::acceleration().x, 0.0f);  // buttons chosen: untouched
  settings.steerByTilt = true;
  // The same pointer position as before, so only the setting can make the difference.
  tilt.update(1280);
  EXPECT_FLOAT_EQ(engine::Input::acceleration().x, 0.5f);
  settings.steerByTilt = false;
  // A pointer at 0 would give -0.5 if it were still followed. This update has to undo the tilt, or
  // the last value would stay and keep steering the car.
  tilt.update(0);
  EXPECT_EQ(engine::Input::acceleration(), glm::vec3(0, 0, -1));  // back to lying flat
}

TEST(HelpOverlayTest, ListsEveryBindingOfKeyboardMouseAndGamepad) {
  const auto sections = engine::helpSections();
  // Looks only in the first section with that title. A missing section counts as not listed, so it
  // fails the check like a missing line.
  auto listed = [&sections](const std::string& title, const std::string& control) {
    for (const engine::HelpSection& s : sections) {
      if (s.title != title) continue;
      return std::ranges::any_of(s.lines, [&](const auto& line) { return line.first == control; });
    }
    return false;
  };
  // Walks the tables of bindings themselves, so one that is added there but does not show in the
  // help fails without a change here.
  for (const engine::KeyBinding& binding : engine::keyBindings()) {
    if (binding.keys == "Mouse") continue;  // the mouse has its own section
    EXPECT_TRUE(listed("Keyboard", binding.keys)) << binding.keys;
  }
  for (const engine::PadBinding& binding : engine::gamepadBindings())
    EXPECT_TRUE(listed("Gamepad", binding.control)) << binding.control;
  // Named by hand, because the loop above passes over the mouse.
  EXPECT_TRUE(listed("Mouse", "Wheel"));
  EXPECT_TRUE(listed("Keyboard", "F1"));
}

}  // namespace
