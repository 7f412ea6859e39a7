#pragma once
#include "platform/core/component.h"

namespace engine::vehicle {

// One on-screen driving control (gas, brake, left, right, handbrake, nitro, gear, camera):
// held while pressed. The desktop build and tests press and release it; hiding it (its
// object made inactive) releases it.
class DrivingButton : public Component {
 public:
  void press() { pressed_ = true; }
  void release() { pressed_ = false; }
  bool pressed() const { return pressed_ && isActiveAndEnabled(); }

  void onDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace engine::vehicle
