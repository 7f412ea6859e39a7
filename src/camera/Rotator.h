#pragma once
#include "platform/core/engine.h"

namespace game {

// Swings its object about the local z axis between -_Angle and +_Angle.
class Rotator : public engine::Behaviour {
 public:
  float _Angle = 0.0f;   // degrees
  float _Period = 0.0f;  // seconds per radian of the swing
  float _Time = 0.0f;    // accumulated

  void update() override;
};

}  // namespace game
