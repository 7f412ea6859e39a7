#include "menus/LevelUIController.h"

#include "mission/SceneObjects.h"
#include "monetization/AdsManager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace game {
namespace {

struct Badges {
  bool freeLocked;
  bool locked;
  bool current;
};

bool videoReady() { return AdsManager::instance && AdsManager::instance->isAdReady(); }

// Which badges a button shows: unlocked, the first locked one with a video to watch,
// or locked.
Badges badgesFor(int levelID, int lastUnlocked, int selected) {
  if (levelID <= lastUnlocked) return {false, false, levelID == selected};
  if (levelID == lastUnlocked + 1 && videoReady()) return {true, false, false};
  return {false, true, false};
}

}  // namespace

void LevelUIController::onEnable() {
  levelNoText->setText(std::to_string(levelID));
  RefreshState();
}

void LevelUIController::RefreshState() {
  playerData = PlayerDataController::Instance.get();
  const PlayerDataSerializeable& record = *playerData;
  const GAME_MODES mode = MConstants::CurrentGameMode;
  if (mode == GAME_MODES::FREE) return;
  const bool snow = mode == GAME_MODES::SNOW;
  const Badges badges =
      snow ? badgesFor(levelID, record.LastUnlockedSnowMode, record.currentSelectLevelsnow)
           : badgesFor(levelID, record.LastUnlockedLevel, record.currentSelectLevel);
  setActiveIfSet(freeLockedImage, badges.freeLocked);
  setActiveIfSet(lockImage, badges.locked);
  levelButtonCurrent->gameObject().setActive(badges.current);
  // In the snow career the plain button and the highlight take turns, and locked levels
  // hide the button; the main career draws its highlight over the button.
  if (snow) {
    levelButton->gameObject().setActive(levelID <= record.LastUnlockedSnowMode && !badges.current);
  }
}

}  // namespace game
