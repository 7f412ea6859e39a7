/*
 * Builds the environment menu around one EnviornmentSelectionMenu on its panel, which both the
 * environment buttons and the unlock pop-up call. The catalogue gives only the number of
 * environments here; the ids are counted from 1, and an id sets a button's name, its place, the
 * choice it reports and the lock it shows.
 */
#include "content/menu/EnvironmentSelectionArea.h"

#include <string>

#include "content/builders/Bindings.h"
#include "content/builders/Widgets.h"
#include "menus/EnviornmentSelectionMenu.h"
#include "menus/EnvironmentLockController.h"
#include "menus/EnvironmentPopupManager.h"

namespace game::content {
namespace {

void addEnvironmentButton(engine::GameObject& panel, EnviornmentSelectionMenu& selection, int id) {
  // Ids 1, 2 and 3 start at x 140, 500 and 860; at 280 wide, the buttons stand 80 apart.
  const float x = 140.0f + 360.0f * static_cast<float>(id - 1);
  const engine::Rect rect{x, 110, 280, 150};
  engine::Button& button =
      addButton(panel, "Env" + std::to_string(id), rect,
                call(selection, &EnviornmentSelectionMenu::SelectEnviornMent, id));
  auto& lock = button.gameObject().addComponent<EnvironmentLockController>();
  lock.EnvironmentId = id;
  // Active as built: the badge is only ever taken off an unlocked environment.
  lock.lockOverLay = &addPanel(button.gameObject(), "Lock", {x + 200, 120, 70, 70}, "lock");
  // Built empty, since the price is no part of what is passed in; the lock controller holds the
  // text.
  lock.priceText = &addText(button.gameObject(), "Price", {x + 20, 210, 240, 40}, "");
}

void buildUnlockPopup(const Menu& menu, EnviornmentSelectionMenu& selection) {
  engine::GameObject& popup = popupPanel(menu, SubMenuNames::ENV_UNLOCK_POPUP);
  addText(popup, "Question", {340, 180, 600, 80}, "Unlock this environment for");
  popup.addComponent<EnvironmentPopupManager>().requiredCoins =
      &addText(popup, "Price", {540, 280, 200, 60}, "");
  // No id is passed on, so which environment is meant must be settled before Confirm is pressed.
  addButton(popup, "Confirm", {430, 420, 180, 70},
            call(selection, &EnviornmentSelectionMenu::UnlockEnviornment));
  addPopupClose(menu, popup);
}

}  // namespace

void buildEnvironmentSelection(const Menu& menu, const Catalogue& catalogue) {
  engine::GameObject& panel = menuPanel(menu, MenuNames::ENVIORNMENT_SELECTION);
  auto& selection = panel.addComponent<EnviornmentSelectionMenu>();
  selection.menuManger = menu.manager;
  // Runs up to and including size() because ids start at 1. An empty catalogue still gets Back and
  // the pop-up.
  for (std::size_t id = 1; id <= catalogue.environments.size(); ++id) {
    addEnvironmentButton(panel, selection, static_cast<int>(id));
  }
  addMenuBack(menu, panel);
  buildUnlockPopup(menu, selection);
}

}  // namespace game::content
