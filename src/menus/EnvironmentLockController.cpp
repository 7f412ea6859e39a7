#include "menus/EnvironmentLockController.h"

#include "menus/MenuSupport.h"
#include "mission/SceneObjects.h"
#include "platform/ui/text.h"

namespace game {

void EnvironmentLockController::onEnable() {
  PlayerDataSerializeable& record = progress();
  // A save without this environment keeps the badge and the scene's price text.
  const PlayerEnvironment* env = environmentEntry(record, EnvironmentId);
  if (!env) return;
  priceText->setText(std::to_string(env->UnlockPrice));
  for (const PlayerEnvironment& entry : record.envioronmentList) {
    if (entry.ID == EnvironmentId && !entry.isLocked) setActiveIfSet(lockOverLay, false);
  }
}

}  // namespace game
