#include "mission/ReviveMenuManager.h"

#include "mission/HudMenuManager.h"
#include "mission/PlayerSound.h"
#include "monetization/AdsManager.h"

namespace game {
namespace {

// Practically frozen while the player decides; the video plays in real time.
constexpr float kOfferTimeScale = 1e-10f;

}  // namespace

void ReviveMenuManager::onEnable() {
  engine::Time::setTimeScale(kOfferTimeScale);
  PlayerSound::mute();
}

void ReviveMenuManager::YesRevive() {
  if (!AdsManager::instance) {
    NoRevive();
    return;
  }
  AdsManager::isRevive = true;
  // With no video to show after all, the scheduler ends the offer as declined.
  AdsManager::instance->ShowRewardedAdd();
  gameObject().setActive(false);
}

void ReviveMenuManager::NoRevive() {
  gameObject().setActive(false);
  engine::Time::setTimeScale(1.0f);
  HudMenuManager::instance->GameOverByNoRevive();
}

}  // namespace game
