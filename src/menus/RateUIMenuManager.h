#pragma once
#include "platform/core/engine.h"

namespace game {

// The two-step rating prompt: do you enjoy the game, then please rate it.
class RateUIMenuManager : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> UI1;
  engine::Ref<engine::GameObject> UI2;

  void onEnable() override;

  // Bound to the prompt's buttons.
  void enjoyingGame();
  void RateUSURL();
  void NeverShoRateUS();
  void closeRateUs();
};

}  // namespace game
