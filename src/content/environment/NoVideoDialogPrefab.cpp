/*
 * Describes the alert as a prefab: build lays out canvas, message and button from the definition,
 * and check guards the definition's text.
 */
#include "content/environment/NoVideoDialogPrefab.h"

#include "content/builders/Bindings.h"
#include "content/builders/DefCheck.h"
#include "content/builders/Prefabs.h"
#include "content/builders/Widgets.h"
#include "mission/NoVideoAlertDialogManager.h"

namespace game::content {
namespace {

void build(engine::GameObject& root, const NoVideoDialogDef& def) {
  root.addComponent<engine::Canvas>(def.sortOrder);
  engine::GameObject& dialog = addPanel(root, "Dialog", {390, 220, 500, 280}, "dialog");
  auto& manager = dialog.addComponent<NoVideoAlertDialogManager>();
  // Rectangles here are in canvas coordinates, not relative to the panel: Ok at x 540 lies inside
  // a dialog that runs from 390 to 890, but would miss one only 500 wide counted from 0.
  manager.description = &addText(dialog, "Description", {410, 240, 460, 140}, def.description);
  addButton(dialog, "Ok", {540, 410, 200, 60},
            call(manager, &NoVideoAlertDialogManager::okButtonClicked));
}

}  // namespace

void check(const NoVideoDialogDef& def) {
  DefCheck("NoVideoDialogDef").notEmpty("description", def.description);
}

engine::Prefab noVideoDialogPrefab(const NoVideoDialogDef& def) {
  return makePrefab("NoVideoAlertDialog", def, build);
}

}  // namespace game::content
