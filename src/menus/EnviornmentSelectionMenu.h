#pragma once
#include "platform/core/engine.h"

namespace game {

class MainMenuManager;

// The environment buttons: a locked environment opens its unlock or shortfall pop-up,
// an open one loads at once.
class EnviornmentSelectionMenu : public engine::Behaviour {
 public:
  engine::Ref<MainMenuManager> menuManger;

  // Environment number 1 to 3.
  void SelectEnviornMent(int id);
  // Bound to the unlock pop-up's confirm button.
  void UnlockEnviornment();
};

}  // namespace game
