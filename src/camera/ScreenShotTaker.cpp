/*
 * Polls three keys each frame and acts on the first one found pressed, in the order P, R, S, so
 * one frame does at most one of the three.
 */
#include "camera/ScreenShotTaker.h"

#include <chrono>

#include "platform/device/input.h"
#include "platform/device/screenshots.h"

namespace game {

namespace {

// At this scale one second of game time takes 10,000 real seconds.
constexpr float kNearFreeze = 0.0001f;
constexpr int kSuperSize = 4;

std::tm localNow() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

std::string ScreenShotTaker::fileName(const std::tm& localTime) {
  // A four-digit year gives 23 characters plus the terminator, which fits.
  char name[32];
  std::strftime(name, sizeof name, "%Y-%m-%d_%H-%M-%S.png", &localTime);
  return name;
}

void ScreenShotTaker::update() {
  using engine::Input;
  using engine::Key;
  if (Input::getKeyDown(Key::P)) {
    engine::Time::setTimeScale(kNearFreeze);
  } else if (Input::getKeyDown(Key::R)) {
    engine::Time::setTimeScale(1.0f);
  } else if (Input::getKeyDown(Key::S)) {
    // A second picture in the same second gets a number rather than replacing the first.
    engine::Screenshots::capture(engine::Screenshots::unusedName(fileName(localNow())), kSuperSize);
  }
}

}  // namespace game
