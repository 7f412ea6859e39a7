#pragma once
#include "platform/core/engine.h"

namespace game {

// The pause panel: while it is open the game runs a thousand times slower and silent.
class PauseMenuManager : public engine::Behaviour {
 public:
  void onEnable() override;

  // Bound to the panel's buttons.
  void Resume();
  void Retry();
  void Continue();
  void Continue2() {}

 private:
  void leaveMission();
};

}  // namespace game
