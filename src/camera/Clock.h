#pragma once
#include "camera/ClockTarget.h"
#include "platform/core/engine.h"

namespace Tolvane::CameraShake {

// A pause relay: pausing it pauses its target once, continuing continues it once.
class Clock : public engine::Behaviour {
 public:
  bool Paused = false;
  engine::Ref<ClockTarget> clockTarget;

  void SetClockTarget(ClockTarget* target);
  void Pause();
  void Continue();
};

}  // namespace Tolvane::CameraShake
