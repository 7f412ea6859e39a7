/*
 * Ends the mission only if time is not over and the goods are dropped; falldown is set first so
 * GameOver can already see it.
 */
#include "world/WaterScripts.h"

#include "mission/HudMenuManager.h"
#include "state/MConstants.h"
#include "world/PlayerTags.h"

namespace game {

void WaterScripts::onTriggerEnter(engine::Collider& other) {
  if (!other.compareTag(kPlayerColliderTag)) return;
  if (MConstants::isTimeOver || !MConstants::Dropgoods) return;
  MConstants::falldown = true;
  HudMenuManager::instance->GameOver();
}

}  // namespace game
