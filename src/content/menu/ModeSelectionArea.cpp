/*
 * Fills the mode selection menu with its three mode buttons, the lock over free driving and the
 * explanation behind it. The ModeSelectionMenu component sits on the menu panel, takes the presses
 * and is handed the lock and the explanation panel.
 */
#include "content/menu/ModeSelectionArea.h"

#include "content/builders/Bindings.h"
#include "content/builders/Widgets.h"
#include "menus/ModeSelectionMenu.h"

namespace game::content {
namespace {

// The lock is a child of the Free button and has the same rectangle, so it covers the button
// completely and takes its taps. The explanation hangs on the menu panel instead, as it is larger
// than the button.
void buildLockInfo(ModeSelectionMenu& modes, engine::GameObject& panel, engine::Button& free) {
  engine::GameObject& lock = addPanel(free.gameObject(), "Lock", {150, 260, 300, 220}, "lock");
  addButton(lock, "Info", {390, 270, 50, 50}, call(modes, &ModeSelectionMenu::showEndlessLockInfo));
  modes.lockOverlay = &lock;
  engine::GameObject& info = addPanel(panel, "EndlessInfo", {390, 200, 500, 300}, "popup");
  addText(info, "Text", {420, 230, 440, 160}, "Finish level 3 of the career to drive freely.");
  addButton(info, "Close", {540, 410, 200, 60},
            call(modes, &ModeSelectionMenu::hideEndlessLockInfo));
  info.setActive(false);
  modes.endlessModeInfo = &info;
}

}  // namespace

// The numbers bound to SelectMode are the mode values, so they must stay matched to their buttons.
void buildModeSelection(const Menu& menu) {
  engine::GameObject& panel = menuPanel(menu, MenuNames::MODE_SELCT_MENU);
  auto& modes = panel.addComponent<ModeSelectionMenu>();
  addText(panel, "Title", {440, 60, 400, 70}, "Select Mode");
  engine::Button& free = addButton(panel, "Free", {150, 260, 300, 220},
                                   call(modes, &ModeSelectionMenu::SelectMode, 1));
  addButton(panel, "Career", {490, 260, 300, 220}, call(modes, &ModeSelectionMenu::SelectMode, 2));
  addButton(panel, "Snow", {830, 260, 300, 220}, call(modes, &ModeSelectionMenu::SelectMode, 3));
  buildLockInfo(modes, panel, free);
  // No picture: the testers know where to tap.
  addButton(panel, "Test", {1200, 640, 60, 60},
            call(modes, &ModeSelectionMenu::OnTestBuildUnlockClick));
  addMenuBack(menu, panel);
}

}  // namespace game::content
