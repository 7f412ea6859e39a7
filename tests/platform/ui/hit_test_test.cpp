/*
 * Builds small trees of widgets and asks which button or widget lies under a point, comparing the
 * answers by address. Two helpers create a canvas and a button below a given parent; the result
 * then depends on canvas order, sibling order and the switches on each widget. Each query follows
 * its change directly, with no world step between.
 */
#include <gtest/gtest.h>

#include "platform/testkit/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using engine::Button;
using engine::buttonAt;
using engine::GameObject;
using engine::Rect;
using engine::testkit::World;

namespace {

GameObject& canvas(World& world, const char* name, int sortOrder) {
  GameObject& object = world.scene().createObject(name);
  object.addComponent<engine::Canvas>(sortOrder);
  return object;
}

Button& button(World& world, GameObject& parent, const char* name, Rect rect) {
  return world.scene().createObject(name, &parent.transform()).addComponent<Button>(rect);
}

TEST(HitTest, ATapReachesTheButtonUnderItThroughItsLabel) {
  World world;
  GameObject& menu = canvas(world, "Canvas", 0);
  Button& play = button(world, menu, "Play", {100, 100, 200, 80});
  // The label has no Button of its own, so a hit on it must be passed up to its parent.
  world.scene()
      .createObject("Label", &play.transform())
      .addComponent<engine::Text>("PLAY", Rect{110, 110, 180, 60});

  EXPECT_EQ(buttonAt({150, 130}), &play);    // on the label
  EXPECT_EQ(buttonAt({105, 175}), &play);    // on the button's edge, off the label
  EXPECT_EQ(buttonAt({300, 130}), nullptr);  // right edge is outside
  play.setInteractable(false);
  EXPECT_EQ(buttonAt({150, 130}), nullptr);
}

TEST(HitTest, TheTopWidgetTakesTheTap) {
  World world;
  GameObject& menu = canvas(world, "Canvas", 0);
  Button& play = button(world, menu, "Play", {100, 100, 200, 80});
  GameObject& popupCanvas = canvas(world, "Popups", 1);
  GameObject& panel = world.scene().createObject("Panel", &popupCanvas.transform());
  auto& backdrop = panel.addComponent<engine::Image>("dim", Rect{0, 0, 1280, 720});
  Button& ok = button(world, panel, "Ok", {500, 300, 100, 50});

  // Drawn first but on the higher canvas, the panel covers the menu.
  EXPECT_EQ(buttonAt({150, 130}), nullptr);
  // The backdrop takes the point and has no button above it, so the search ends there and doesn't
  // fall through to Play.
  EXPECT_EQ(engine::widgetAt({150, 130}), &backdrop);
  EXPECT_EQ(buttonAt({520, 310}), &ok);

  backdrop.setRaycastTarget(false);
  EXPECT_EQ(buttonAt({150, 130}), &play);
  backdrop.setRaycastTarget(true);
  // Switching off the panel takes its child Ok along with the backdrop.
  panel.setActive(false);
  EXPECT_EQ(buttonAt({150, 130}), &play);
  EXPECT_EQ(buttonAt({520, 310}), nullptr);
}

TEST(HitTest, LaterSiblingsDrawOverEarlierOnes) {
  World world;
  GameObject& menu = canvas(world, "Canvas", 0);
  button(world, menu, "Under", {0, 0, 100, 100});
  Button& over = button(world, menu, "Over", {50, 50, 100, 100});
  // The point is in both squares: Under ends at 100 and Over starts at 50.
  EXPECT_EQ(buttonAt({75, 75}), &over);
  // A disabled button doesn't block the point, so Under gets it.
  over.setEnabled(false);
  EXPECT_EQ(buttonAt({75, 75}),
            menu.transform().find("Under")->gameObject().getComponent<Button>());
}

}  // namespace
