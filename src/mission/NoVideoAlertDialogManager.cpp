/*
 * Closes the alert from its topmost object, not just this one.
 */
#include "mission/NoVideoAlertDialogManager.h"

namespace game {

void NoVideoAlertDialogManager::okButtonClicked() {
  engine::destroy(gameObject().transform().root().gameObject());
}

}  // namespace game
