/*
 * Runs a coin's cycle: contact pays and lifts it, stopAnim() hides it 0.5 s later, and
 * Reactivate() decides 5 s after that whether it returns. Until stopAnim() clears picked, a second
 * collider entering the coin pays nothing.
 */
#include "world/CoinCollector.h"

#include "state/MConstants.h"
#include "state/PlayerDataController.h"
#include "world/PlayerTags.h"

namespace game {

namespace {
constexpr int kCoinGold = 5;
}

void CoinCollector::onEnable() {
  startingPos = transform().localPosition();
  startingRot = transform().localRotation();
}

void CoinCollector::onTriggerEnter(engine::Collider& other) {
  if (picked || !isPlayerOrItsBody(other)) return;
  picked = true;
  transform().translate({0.0f, 2.0f, 0.0f});
  // Scheduled before the save, so a save that fails still hides the coin.
  invoke("stopAnim", 0.5f, [this] { stopAnim(); });
  if (PlayerDataController::Instance) {
    PlayerDataController::Instance->playerData.PlayerGold += kCoinGold;
    PlayerDataController::Instance->Save();
  }
}

void CoinCollector::stopAnim() {
  gameObject().setActive(false);
  // Restored while hidden, so that onEnable() records the original place on return and not one 2
  // units higher.
  transform().setLocalPosition(startingPos);
  transform().setLocalRotation(startingRot);
  picked = false;
  invoke("Reactivate", 5.0f, [this] { Reactivate(); });
}

void CoinCollector::Reactivate() {
  if (MConstants::CurrentGameMode == GAME_MODES::FREE) gameObject().setActive(true);
}

}  // namespace game
