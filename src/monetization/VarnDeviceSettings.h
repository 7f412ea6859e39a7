#pragma once
// Marks a weak device once, when created: no video ads there.
#include "platform/core/engine.h"

namespace game {

class VarnDeviceSettings : public engine::Behaviour {
 public:
  void awake() override { LowDeviceCheck(); }

  // Sets AdConstants.limitAds on that one Android release or below 1024 MB of memory;
  // never clears it.
  void LowDeviceCheck();
};

}  // namespace game
