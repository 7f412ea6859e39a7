/*
 * Counts a mission's driving time in physics steps and derives the shown value from it.
 * fixedUpdate advances time, sets tempTime to the elapsed or the remaining seconds, and show then
 * writes it to the label. When a timed mission reaches zero, the win and time-over flags are set
 * before the HUD is told to end the game.
 */
#include "mission/Timer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "platform/core/process_reset.h"

#include "mission/HudMenuManager.h"
#include "mission/Level.h"
#include "mission/LevelsManager.h"
#include "mission/SceneObjects.h"
#include "state/MConstants.h"

namespace game {

namespace {

const bool instanceReset = engine::ProcessReset::add([] { Timer::Instance.reset(); });

// Two digits at least, with the sign in front, as the clock's format shows numbers.
std::string twoDigits(int value) {
  char digits[16];
  // The sign is printed apart because %02d counts it as part of the width: -5 becomes "-05" here,
  // not "-5".
  std::snprintf(digits, sizeof digits, "%s%02d", value < 0 ? "-" : "", std::abs(value));
  return digits;
}

}  // namespace

void Timer::awake() { Instance = this; }

void Timer::start() {
  MConstants::isTimeOver = false;
  float frame = engine::Time::deltaTime();
  time = frame;
  if (Level* level = LevelsManager::current()) tempTime = level->time - frame;
  show();
}

void Timer::fixedUpdate() {
  if (!LevelsManager::instance) return;
  if (MConstants::isGameOver || !MConstants::isGameStarted) return;
  // Until startgame is set the clock stands still, but the label is still refreshed below.
  if (MConstants::startgame) time += engine::Time::fixedDeltaTime();
  if (isFreeMode()) {
    tempTime = time;
  } else if (Level* level = LevelsManager::current(); level && level->isTimedMission) {
    tempTime = level->time - time;
    if (tempTime <= 0.0f) {
      tempTime = 0.0f;
      // Outlasting the clock is the goal of a survival mission.
      MConstants::isPlayerWin = level->isSurvivalMission;
      if (!level->isSurvivalMission) MConstants::isTimeOver = true;
      HudMenuManager::instance->GameOver();
    }
  }
  show();
}

int Timer::getStars() const {
  Level* level = LevelsManager::current();
  if (!level) return 1;
  float total = level->time;
  // A 200 second level finished after 150 seconds leaves 25 percent, which earns two stars.
  float left = (total - time) / total * 100.0f;
  if (left >= 30.0f) return 3;
  if (left >= 15.0f) return 2;
  return 1;
}

void Timer::resetTime() {
  MConstants::isTimeOver = false;
  time = 0.0f;
}

std::string Timer::format(float seconds) {
  int minutes = static_cast<int>(seconds / 60.0f);
  // 125.7 seconds split into 2 minutes and 5 seconds, shown as "02 : 05".
  int rest = static_cast<int>(std::fmod(seconds, 60.0f));
  return twoDigits(minutes) + " : " + twoDigits(rest);
}

void Timer::show() {
  // The label changes once a second; the physics steps in between leave it alone.
  int whole = static_cast<int>(tempTime);
  // A newly assigned label differs from shownOn_, so it gets its text at once even within the same
  // second.
  if (!timerLabel || (timerLabel.get() == shownOn_.get() && whole == shownWhole_)) return;
  timerLabel->setText(format(tempTime));
  shownOn_ = timerLabel;
  shownWhole_ = whole;
}

}  // namespace game
