#pragma once
#include "platform/core/engine.h"

namespace Tolvane::CameraShake {

// What a Clock pauses and continues.
class ClockTarget : public engine::Behaviour {
 public:
  virtual void Pause() {}
  virtual void Continue() {}
};

}  // namespace Tolvane::CameraShake
