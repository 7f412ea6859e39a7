#pragma once
#include "platform/core/engine.h"

namespace game {

// Hides its object some seconds after each enable, and at once in free driving.
class SelfDecativator : public engine::Behaviour {
 public:
  float deactiveTime = 10.0f;

  void onEnable() override;
  void start() override;
  void Deactive();
};

}  // namespace game
