/*
 * Relays Pause and Continue to an optional target; Paused drops repeats, so two pauses need only
 * one Continue.
 */
#include "camera/Clock.h"

namespace Tolvane::CameraShake {

void Clock::SetClockTarget(ClockTarget* target) { clockTarget = target; }

void Clock::Pause() {
  if (Paused) return;
  if (clockTarget) clockTarget->Pause();
  Paused = true;
}

void Clock::Continue() {
  if (!Paused) return;
  if (clockTarget) clockTarget->Continue();
  Paused = false;
}

}  // namespace Tolvane::CameraShake
