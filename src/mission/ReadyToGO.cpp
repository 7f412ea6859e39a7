#include "mission/ReadyToGO.h"

#include "mission/Level.h"
#include "mission/LevelsManager.h"
#include "mission/SceneObjects.h"
#include "platform/core/process_reset.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "state/MConstants.h"

namespace game {

namespace {
const bool countReset = engine::ProcessReset::add([] { ReadyToGO::count = 0; });

// Count-in steps from this one on end the count-in.
constexpr int kLastStep = 4;
}  // namespace

void ReadyToGO::start() {
  count = 5;
  vehicleButtons->disableControlles();
  vehicleButtons->setEnabled(false);
  bool briefing = LevelsManager::instance && LevelsManager::instance->ShowStoryCamera();
  if (briefing && MConstants::CurrentGameMode != GAME_MODES::FREE) {
    // The briefing's start button goes on from here.
    MConstants::isGameStarted = false;
    setActiveIfSet(MissionInfo, true);
    return;
  }
  StartGame();
}

void ReadyToGO::StartGame() {
  MConstants::isGameStarted = true;
  setActiveIfSet(MissionInfo, false);
  if (LevelsManager::instance) LevelsManager::instance->HideStoryCamera();
  readyToGo();
}

void ReadyToGO::readyToGo() {
  setActiveIfSet(blackImage, true);
  Counter();
}

void ReadyToGO::Counter() {
  if (count >= kLastStep) {
    setActiveAll(TextArray, false);
    vehicleButtons->setEnabled(true);
    setActiveIfSet(blackImage, false);
    return;
  }
  // Off and on again, so the overlay's fade restarts with each step.
  setActiveIfSet(blackImage, false);
  setActiveIfSet(blackImage, true);
  setActiveAll(TextArray, false);
  setActiveIfSet(entryAt(TextArray, count, *this, "Counter", "TextArray"), true);
  count += 1;
  if (Level* level = LevelsManager::current()) level->ActiveCamera(count);
  startRoutine(waitAndCount());
}

engine::Routine ReadyToGO::waitAndCount() {
  // Real time: the count-in keeps its pace while the game is slowed.
  double end = engine::Time::realtimeSinceStartup() + 2.0;
  while (engine::Time::realtimeSinceStartup() < end) co_await engine::nextFrame();
  Counter();
}

}  // namespace game
