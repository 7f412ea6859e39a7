/*
 * Gives static access to the running engine's one clock. Nothing is cached here, so a value
 * written by a setter shows at the next read.
 */
#include "platform/core/time.h"

#include <cmath>

#include "platform/core/engine.h"

namespace engine {
namespace {
Clock& clock() { return Engine::require().clock(); }
}  // namespace

float Time::time() {
  const Clock& c = clock();
  // Inside a fixed step, game time is that step's own time and not the start of the frame.
  return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}

float Time::deltaTime() {
  const Clock& c = clock();
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}

float Time::fixedDeltaTime() { return clock().fixedDeltaTime; }

void Time::setFixedDeltaTime(float seconds) {
  // Zero, negative and NaN values fail this test and leave the old step length in place.
  if (seconds > 0) clock().fixedDeltaTime = seconds;
}

float Time::timeScale() { return clock().timeScale; }

void Time::setTimeScale(float scale) {
  // NaN or infinity would spoil every clock for the rest of the run.
  if (!std::isfinite(scale)) {
    throwUsage("Time", "setTimeScale", nullptr, "the scale must be a finite number");
  }
  clock().timeScale = scale < 0 ? 0 : scale;
}

double Time::realtimeSinceStartup() { return clock().realtime; }

float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime; }

int Time::frameCount() { return clock().frameCount; }

}  // namespace engine
