/*
 * Slows and mutes the game when the panel is enabled, and undoes both on each way out. Resume
 * closes the panel and play goes on; Retry and Continue go through leaveMission first, then load
 * the current scene again or the menu.
 */
#include "mission/PauseMenuManager.h"

#include "menus/MainMenuManager.h"
#include "mission/HudMenuManager.h"
#include "mission/PlayerSound.h"
#include "monetization/AdsManager.h"
#include "monetization/EngineAnalyticsScript.h"
#include "state/MConstants.h"

namespace game {
namespace {

// Slowed, not stopped: physics and frame-driven steps go on a thousand times slower.
constexpr float kPausedTimeScale = 0.001f;

void sendEvent(const char* name) {
  // Without an analytics object the event is dropped and the button still works.
  if (EngineAnalyticsScript::instance) EngineAnalyticsScript::instance->AddEngineEvent(name);
}

void removeBanner() {
  if (AdsManager::instance) AdsManager::instance->RemoveBanner();
}

}  // namespace

void PauseMenuManager::onEnable() {
  engine::Time::setTimeScale(kPausedTimeScale);
  PlayerSound::mute();
}

void PauseMenuManager::Resume() {
  gameObject().setActive(false);
  engine::Time::setTimeScale(1.0f);
  PlayerSound::restore();
  sendEvent("PauseResume");
}

void PauseMenuManager::Retry() {
  leaveMission();
  PlayerSound::restore();
  engine::SceneManager::loadScene(engine::SceneManager::activeScene().name());
  removeBanner();
  sendEvent("PauseRetry");
}

void PauseMenuManager::Continue() {
  leaveMission();
  MainMenuManager::isGoToGrage = true;
  engine::SceneManager::loadScene(MConstants::MenuScene);
  PlayerSound::restore();
  removeBanner();
  sendEvent("PauseExit");
}

void PauseMenuManager::leaveMission() {
  // Needs a HUD in the scene, as instance is used without a check.
  HudMenuManager::instance->loading->setActive(true);
  MConstants::startgame = false;
  // Takes back the slow-down from onEnable before the next scene is loaded.
  engine::Time::setTimeScale(1.0f);
}

}  // namespace game
