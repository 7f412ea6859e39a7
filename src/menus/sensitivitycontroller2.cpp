/*
 * After start seeds the slider, every frame copies its position into the process-wide value and
 * the record, so this class needs no change callback.
 */
#include "menus/sensitivitycontroller2.h"

#include "menus/SensitivityValue.h"
#include "mission/HudMenuManager.h"
#include "platform/ui/slider.h"
#include "state/PlayerDataController.h"

namespace game {

void sensitivitycontroller2::start() {
  Value = startingSensitivity(Value);
  HudMenuManager::sensitivity = Value;
  slr->setValue(Value);
}

void sensitivitycontroller2::update() {
  const float v = slr->value();
  HudMenuManager::sensitivity = v;
  if (PlayerDataController::Instance) PlayerDataController::Instance->playerData.SensivityValue = v;
}

}  // namespace game
