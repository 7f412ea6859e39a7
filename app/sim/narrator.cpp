/*
 * Follows a mission by polling the game's objects and flags after each frame and telling what
 * differs from the frame before. The members hold what was seen last; a change of scene resets
 * them, so a replayed level is told from the start. The watchers run in a fixed order: the route
 * is read before the end, so a revival names the latest revive point, and the end before the
 * results, so the two lines come in story order. They read the game's state and change none of it.
 */
#include "narrator.h"

#include <cstdio>

#include "mission/CheckPoint.h"
#include "mission/CheckPointController.h"
#include "mission/FinishLineController.h"
#include "mission/GameOverMenuManager.h"
#include "mission/HudMenuManager.h"
#include "mission/Level.h"
#include "mission/LevelsManager.h"
#include "mission/ReadyToGO.h"
#include "mission/SceneObjects.h"
#include "mission/Timer.h"
#include "mission/VehicleSpawner.h"
#include "platform/core/engine.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/ui/text.h"
#include "say.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace sim {
namespace {

using game::MConstants;

bool shown(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeInHierarchy();
}

// Rising edges: true once when `now` turns true.
bool rose(bool& was, bool now) {
  // Both values are needed before `was` is overwritten. A fall back to false arms the edge again,
  // so false, true, true, false, true gives two edges.
  const bool edge = now && !was;
  was = now;
  return edge;
}

std::string seconds(float s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(s));
  return text;
}

// Why a mission was lost, as the results screen will say it; a results screen that
// opened in the same frame has already taken the flags and shows its reason itself.
std::string lossReason() {
  // The first flag set wins, so when time runs out as goods are dropped the reason is "Time Over".
  if (MConstants::isTimeOver) return "Time Over";
  if (MConstants::setGoosText) return "You Dropped Goods";
  if (MConstants::falldown) return "You Fall Down";
  const auto& hud = game::HudMenuManager::instance;
  if (!hud || !shown(hud->gameOverMenu)) return "";
  auto* results = hud->gameOverMenu->getComponent<game::GameOverMenuManager>();
  return results && results->ReasonFail ? results->ReasonFail->text() : "";
}

// A missing text gives an empty string, which lets watchResults leave out the brackets around the
// reason.
std::string textOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : ""; }

}  // namespace

// Without a player data controller the record is all zeros, so callers can subtract snapshots
// without a check of their own.
Narrator::Record Narrator::snapshot() {
  if (!game::PlayerDataController::Instance) return {};
  const auto& record = game::PlayerDataController::Instance->playerData;
  return {record.PlayerGold, record.PlayerCash, record.xpoints};
}

void Narrator::afterFrame() {
  // The name is compared as well as the address, since a new scene can be placed where an old one
  // was.
  if (&engine::SceneManager::activeScene() != scene_ ||
      engine::SceneManager::activeScene().name() != sceneName_) {
    newScene();
  }
  // The watchers below use this instance without testing it again, so this return must stay ahead
  // of them.
  if (!game::LevelsManager::instance) return;
  watchDog();
  watchVehicle();
  watchStart();
  watchRoute();
  watchEnd();
  watchPanels();
  watchResults();
}

void Narrator::newScene() {
  const engine::Scene& scene = engine::SceneManager::activeScene();
  scene_ = &scene;
  sceneName_ = scene.name();
  const std::string mode = MConstants::CurrentGameMode == game::GAME_MODES::FREE   ? "FREE"
                           : MConstants::CurrentGameMode == game::GAME_MODES::SNOW ? "SNOW"
                                                                                   : "LEVEL";
  say("scene " + sceneName_ + ": " + mode + " mode, level " +
      std::to_string(MConstants::CurrentLevelNumber));
  // The name is copied out first because the assignment below wipes every member, sceneName_
  // included.
  const std::string name = sceneName_;
  *this = Narrator();
  scene_ = &scene;
  sceneName_ = name;
  // Taken after the reset, as the starting point from which the results count cash and xp.
  before_ = snapshot();
}

void Narrator::watchDog() {
  game::Level* level = game::LevelsManager::current();
  if (!level || !level->dogLevel) return;
  const auto& manager = *game::LevelsManager::instance;
  // The dog's number is checked against the list before it is used as an index.
  const bool out = game::hasEntry(manager.dogs.size(), manager.randomDogNum) &&
                   shown(manager.dogs[static_cast<std::size_t>(manager.randomDogNum)]);
  if (rose(walking_, out && !MConstants::DogControlsDeactive)) {
    say("dog: walks to the parked vehicle");
  }
  if (rose(inVehicle_, MConstants::DogControlsDeactive)) say("dog: climbs into the vehicle");
}

void Narrator::watchVehicle() {
  if (!game::VehicleSpawner::instance) return;
  engine::Transform* vehicle = game::VehicleSpawner::instance->playerTransform.get();
  // Told once per vehicle: the same transform is ignored, and a replacement is told as a new one.
  if (!vehicle || vehicle == vehicle_.get()) return;
  vehicle_ = vehicle;
  const glm::vec3 at = vehicle->position();
  char where[64];
  std::snprintf(where, sizeof where, " at (%.1f, %.1f)", static_cast<double>(at.x),
                static_cast<double>(at.z));
  say("vehicle: " + vehicle->gameObject().name() + " on the road" + where);
}

void Narrator::watchStart() {
  auto* ready = engine::findObjectOfType<game::ReadyToGO>();
  if (!ready) return;
  const bool info = shown(ready->MissionInfo);
  if (info != briefing_) say(info ? "briefing: shown, the clock waits" : "briefing: started");
  briefing_ = info;
  for (std::size_t i = 0; i < ready->TextArray.size(); ++i) {
    // countStep_ starts at -1, so the entry at index 0 is told too. An entry that stays on screen
    // over many frames is told once.
    if (shown(ready->TextArray[i]) && static_cast<int>(i) != countStep_) {
      countStep_ = static_cast<int>(i);
      auto* text = ready->TextArray[i]->getComponent<engine::Text>();
      say("count-in: " + (text ? text->text() : std::to_string(i)));
    }
  }
  const auto& buttons = ready->vehicleButtons;
  const bool on =
      buttons && buttons->enabled() && buttons->gas && shown(&buttons->gas->gameObject());
  if (rose(controls_, on)) say("count-in over: driving controls on");
}

void Narrator::watchRoute() {
  if (auto* route = game::CheckPointController::instance.get()) {
    engine::GameObject* point = route->resetPoint.get();
    if (point != revivePoint_.get()) {
      // Stored even when no checkpoint is told, because watchEnd names this point after a revival.
      // Only a point whose parent carries a CheckPoint counts as a checkpoint passed.
      revivePoint_ = point;
      engine::Transform* holder = point ? point->transform().parent() : nullptr;
      if (holder && holder->gameObject().getComponent<game::CheckPoint>()) {
        say("checkpoint: " + holder->gameObject().name() + " passed");
      }
    }
  }
  if (auto* line = game::FinishLineController::instance.get()) {
    if (rose(armed_, line->isValidFinishLineCrossing)) say("lap: armed");
  }
  const auto& race = *game::LevelsManager::instance;
  if (race.PlayerLaps != laps_) {
    laps_ = race.PlayerLaps;
    // The level stores one lap fewer than is told: with a stored 2, the first lap reads "lap: 1 of
    // 3 done".
    say("lap: " + std::to_string(laps_) + " of " +
        std::to_string(race.currentLevelsNumbersOfLaps + 1) + " done");
  }
}

void Narrator::watchEnd() {
  const bool over = MConstants::isGameOver;
  // Both directions matter: the flag turning on ends the mission, and turning off again within the
  // same scene means a revival.
  if (over == over_) return;
  over_ = over;
  const float driven = game::Timer::Instance ? game::Timer::Instance->time : 0.0f;
  if (!over) {
    engine::GameObject* point = revivePoint_.get();
    say("revived" + (point ? " at " + point->path() : std::string()));
    return;
  }
  std::string line = "mission over: ";
  if (MConstants::isPlayerWin) {
    line += "won";
    if (game::FinishLineController::instance) {
      line += ", position " + std::to_string(game::LevelsManager::instance->PlayerPosition);
    }
  } else {
    const std::string reason = lossReason();
    // A loss by time after 42.5 seconds reads "mission over: lost (Time Over) after 42.5 s of
    // driving"; with no reason found the brackets are dropped.
    line += reason.empty() ? "lost" : "lost (" + reason + ")";
  }
  say(line + " after " + seconds(driven) + " of driving");
}

void Narrator::watchPanels() {
  if (!game::HudMenuManager::instance) return;
  if (rose(reviveOffer_, shown(game::HudMenuManager::instance->reviveMenu))) say("revive: offered");
  if (game::VehicleSpawner::instance) {
    const bool pause = shown(game::VehicleSpawner::instance->PauseMenu);
    if (pause != paused_) say(pause ? "paused" : "resumed");
    paused_ = pause;
  }
}

void Narrator::watchResults() {
  auto& hud = game::HudMenuManager::instance;
  // The edge is stored in results_, which resultsShown() returns and Runner::runToResults waits
  // for. It turns false again once the panel is hidden.
  if (!hud || !rose(results_, shown(hud->gameOverMenu))) return;
  auto* results = hud->gameOverMenu->getComponent<game::GameOverMenuManager>();
  if (!results) return;
  won_ = results->winOrLose == "Won";
  // Cash and xp are differences from before_: 100 cash at the start and 150 now is told as 50. The
  // coins come from the reward text on the screen instead.
  const Record now = snapshot();
  std::string line = "results: " + results->winOrLose;
  if (!won_ && !textOf(results->ReasonFail).empty())
    line += " (" + textOf(results->ReasonFail) + ")";
  say(line + ", reward " + textOf(results->goldReward) + " coins, " +
      std::to_string(now.cash - before_.cash) + " cash, " + std::to_string(now.xp - before_.xp) +
      " xp");
  // Results that open again in the same scene count only what was earned since these.
  before_ = now;
  if (!game::PlayerDataController::Instance) return;
  const auto& controller = *game::PlayerDataController::Instance;
  // A failed save is told with its error in place of the saved values.
  if (!controller.saveError().empty()) {
    say("save: failed, " + controller.saveError());
    return;
  }
  const auto& record = controller.playerData;
  const bool snow = MConstants::CurrentGameMode == game::GAME_MODES::SNOW;
  say("save: " + controller.filePath().filename().string() + ", last unlocked level " +
      std::to_string(snow ? record.LastUnlockedSnowMode : record.LastUnlockedLevel) +
      ", selected level " +
      std::to_string(snow ? record.currentSelectLevelsnow : record.currentSelectLevel) +
      ", coins " + std::to_string(record.PlayerGold));
}

}  // namespace sim
