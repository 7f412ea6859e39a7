#pragma once
#include "platform/core/engine.h"

namespace game {

// A plain panel switcher of an early menu.
class MenuScript : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> StartMenu;
  engine::Ref<engine::GameObject> GarageMenu;
  engine::Ref<engine::GameObject> SettingsMenu;
  engine::Ref<engine::GameObject> CarUnlockMenu;
  engine::Ref<engine::GameObject> GameModesMenu;

  void start() override;

  // Bound to the panels' buttons.
  void BackToStartMenu();
  void StartMenuDrive();
  void openSettings();
  void closeSettings();
  void openCarUnlockPopup();
  void closeCarUnlockPopup();
  void openGameModesMenu();
  void closeGameModesMenu();
};

}  // namespace game
