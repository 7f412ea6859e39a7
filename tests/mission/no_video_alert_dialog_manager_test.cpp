/*
 * Builds a dialog canvas beside an ordinary HUD canvas, clicks the dialog's button and checks that
 * the dialog goes as a whole while the HUD stays.
 */
#include <gtest/gtest.h>

#include "content/builders/Bindings.h"
#include "content/builders/Widgets.h"
#include "mission/NoVideoAlertDialogManager.h"
#include "platform/testkit/world.h"

namespace {

TEST(NoVideoAlertDialogManagerTest, ItsButtonDestroysTheWholeDialog) {
  engine::testkit::World world;
  {
    engine::Engine::BuildScope scope(world.engine());
    engine::GameObject& canvas = game::content::addCanvas(world.scene(), "Canvas");
    game::content::addPanel(canvas, "Hud");
    engine::GameObject& dialog = game::content::addCanvas(world.scene(), "NoVideo", 5);
    engine::GameObject& box = game::content::addPanel(dialog, "Box");
    // The manager sits on the box, not on the canvas, so finding the canvas gone as well shows
    // that the click reaches beyond its own object.
    auto& manager = box.addComponent<game::NoVideoAlertDialogManager>();
    game::content::addButton(
        box, "Ok", {10, 10, 100, 40},
        game::content::call(manager, &game::NoVideoAlertDialogManager::okButtonClicked));
  }
  world.step();
  world.click("NoVideo/Box/Ok");
  world.step();
  EXPECT_EQ(world.find("NoVideo"), nullptr);
  EXPECT_EQ(world.find("NoVideo/Box"), nullptr);
  EXPECT_NE(world.find("Canvas/Hud"), nullptr);
}

}  // namespace
