#pragma once
#include "platform/core/engine.h"

namespace game {

// A route indicator that the saved game mode turns off.
class IndicatorController : public engine::Behaviour {
 public:
  void start() override;
};

}  // namespace game
