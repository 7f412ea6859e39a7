/*
 * Keeps the player's health and decides what a mission's end shows. Hits lower currentHealth until
 * doDamage marks a loss and calls GameOver, while a win goes through GameComplete, which calls the
 * same GameOver later. GameOver tells the two apart by isPlayerWin, so that flag must be right
 * before it runs. MConstants::isGameOver is the shared switch: it stops further hits and barks,
 * and Revive clears it to let play go on.
 */
#include "mission/HudMenuManager.h"

#include <algorithm>

#include "mission/GoodsCopntroller.h"
#include "mission/PlayerSound.h"
#include "mission/Timer.h"
#include "mission/VehicleSpawner.h"
#include "monetization/AdsManager.h"
#include "monetization/EngineAnalyticsScript.h"
#include "platform/media/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/image.h"
#include "state/MConstants.h"

namespace game {
namespace {

constexpr float kFirstBarkDelay = 1.0f;
constexpr int kBarkGapMin = 8;
constexpr int kBarkGapMax = 14;
constexpr float kResultsAfterWin = 3.5f;

}  // namespace

void HudMenuManager::awake() {
  instance = this;
  MConstants::isGameOver = false;
  MConstants::DogControlsDeactive = false;
  refreshHealth();
  MConstants::Goodscounter = 0;
}

void HudMenuManager::start() {
  if (EngineAnalyticsScript::instance) {
    EngineAnalyticsScript::instance->AddEngineEvent(
        "level_start", {{"level_index", MConstants::CurrentLevelNumber}});
  }
  invoke("PlayerDogSound", kFirstBarkDelay, [this] { PlayerDogSound(); });
}

// Schedules itself again after each bark with a new random gap, so the chain ends at the first
// call that finds the mission over.
void HudMenuManager::PlayerDogSound() {
  if (MConstants::isGameOver) return;
  dogAudioSource->playOneShot(dogBark);
  const int gap = engine::Random::range(kBarkGapMin, kBarkGapMax + 1);
  invoke("PlayerDogSound", static_cast<float>(gap), [this] { PlayerDogSound(); });
}

void HudMenuManager::GameOver() {
  MConstants::isGameOver = true;
  // A win skips the offer even with a video ready; a loss without one goes straight to the
  // results.
  if (!MConstants::isPlayerWin && AdsManager::instance && AdsManager::instance->isAdReady()) {
    reviveMenu->setActive(true);
    return;
  }
  AdsManager::isRevive = false;
  gameOverMenu->setActive(true);
}

void HudMenuManager::GameComplete() {
  // Set before the delayed GameOver reads it. With isGameOver also set now, a hit during the 3.5 s
  // wait can't turn the win into a loss.
  MConstants::isPlayerWin = true;
  MConstants::isGameOver = true;
  invoke("FreezVehicle", 0.0f, [this] { FreezVehicle(); });
  invoke("GameOver", kResultsAfterWin, [this] { GameOver(); });
}

void HudMenuManager::FreezVehicle() {
  engine::GameObject* player = engine::findWithTag("Player");
  if (!player) return;
  if (auto* body = player->getComponent<engine::Rigidbody>()) body->setKinematic(true);
}

void HudMenuManager::GameOverByNoRevive() {
  MConstants::isGameOver = true;
  AdsManager::isRevive = false;
  gameOverMenu->setActive(true);
  PlayerSound::restore();
}

void HudMenuManager::Revive() {
  AdsManager::isRevive = false;
  Timer::Instance->resetTime();
  reviveMenu->setActive(false);
  VehicleSpawner::instance->ResetCar();
  MConstants::setGoosText = false;
  engine::Time::setTimeScale(1.0f);
  // Cleared only after ResetCar, so doDamage still ignores hits while the vehicle is being put
  // back.
  MConstants::isGameOver = false;
  PlayerSound::restore();
  // Last, so a broken cargo list can't keep the game frozen: the vehicle is back on the
  // road, and its cargo is seated again and free of a dropped-cargo hold.
  if (engine::Transform* vehicle = VehicleSpawner::instance->playerTransform.get()) {
    auto* goods = vehicle->gameObject().getComponentInChildren<GoodsCopntroller>();
    if (goods) goods->ReviveGoods();
  }
}

void HudMenuManager::ReviveDeclined() {
  AdsManager::isRevive = false;
  if (!MConstants::isGameOver) return;
  reviveMenu->setActive(false);
  engine::Time::setTimeScale(1.0f);
  GameOverByNoRevive();
}

void HudMenuManager::AddHealth(float health) {
  // Capped at the maximum: 90 plus 20 gives 100, not 110.
  currentHealth = std::min(currentHealth + health, MAX_HEALTH);
  refreshHealth();
}

void HudMenuManager::doDamage() {
  if (MConstants::isGameOver) return;
  currentHealth -= Damage;
  refreshHealth();
  // With 100 health and 20 per hit, the fifth hit reaches 0 and loses the mission.
  if (currentHealth <= 0.0f) {
    MConstants::isPlayerWin = false;
    GameOver();
  }
}

void HudMenuManager::refreshHealth() { PlayerHealth->setFillAmount(currentHealth / MAX_HEALTH); }

}  // namespace game
