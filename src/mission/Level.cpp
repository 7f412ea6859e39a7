/*
 * Switches between the intro cameras, then enables the opponents through timed calls that share
 * one cursor, index. Each activeCars call takes the car at the cursor and moves it on by one. In
 * saved mode 1 the opponents' objects are switched off instead as the level is enabled.
 */
#include "mission/Level.h"

#include <algorithm>

#include "mission/SceneObjects.h"
#include "platform/packages/racecar/ai_race_car.h"
#include "state/PlayerDataController.h"

namespace game {

void Level::onEnable() {
  // Opponents race only in a game mode the record never takes.
  if (!PlayerDataController::Instance) return;
  if (PlayerDataController::Instance->playerData.CurrentMode != 1) return;
  for (const auto& car : smartCarList) {
    if (car) car->gameObject().setActive(false);
  }
}

void Level::ActiveCamera(int index) {
  setActiveAll(CamerasList, false);
  // An index of 0 looks up entry -1 and throws, with the cameras already off.
  setActiveIfSet(entryAt(CamerasList, index - 1, *this, "ActiveCamera", "CamerasList"), true);
}

void Level::DeActiveCameras() {
  setActiveAll(CamerasList, false);
  // Three cars get their calls after 0, 1.5 and 3 s.
  for (std::size_t j = 0; j < smartCarList.size(); ++j) {
    invoke("activeCars", static_cast<float>(j) * 1.5f, [this] { activeCars(); });
  }
}

void Level::activeCars() {
  if (!hasEntry(smartCarList.size(), index)) {
    reportMissingEntry(*this, "activeCars",
                       missingEntryText("smartCarList", index, smartCarList.size()));
    return;
  }
  if (auto* car = smartCarList[static_cast<std::size_t>(index)].get()) car->setEnabled(true);
  // Moves on past an unset slot too, so the next call reaches the next car.
  index += 1;
}

void Level::setTimesList() {
  timesList.clear();
  for (const auto& car : smartCarList) timesList.push_back(car->endTime - car->startTime);
  std::sort(timesList.begin(), timesList.end());
}

}  // namespace game
