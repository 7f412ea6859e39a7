#pragma once
#include "platform/core/engine.h"

namespace engine {
class WheelCollider;
}
namespace engine::vehicle {
class SkidMarks;
}

namespace game {

// On a wheel: lays a tyre mark under it every physics step, chained into one strip, at a
// fixed strength whatever the wheel's slip, while the scene has a skid-mark manager.
class CustomSkidMarks : public engine::Behaviour {
 public:
  float startSlipValue = 0.25f;  // kept for the scenes; the marks do not depend on slip
  engine::Ref<engine::vehicle::SkidMarks> skidmarks;
  int lastSkidmark = -1;  // the previous mark of this wheel's strip; -1 starts a strip
  engine::Ref<engine::WheelCollider> wheelCollider;
  float wheelSlipAmountSideways = 0.0f;
  float wheelSlipAmountForward = 0.0f;

  void start() override;
  void fixedUpdate() override;
};

}  // namespace game
