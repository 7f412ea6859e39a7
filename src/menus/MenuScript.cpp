/*
 * Switches panels on and off. The start and garage panels replace each other, while settings, car
 * unlock and game modes open and close independently of them.
 */
#include "menus/MenuScript.h"

namespace game {

// Puts the first two panels in a known state, whatever the scene had active.
void MenuScript::start() { BackToStartMenu(); }

void MenuScript::BackToStartMenu() {
  StartMenu->setActive(true);
  GarageMenu->setActive(false);
}

void MenuScript::StartMenuDrive() {
  StartMenu->setActive(false);
  GarageMenu->setActive(true);
}

void MenuScript::openSettings() { SettingsMenu->setActive(true); }

void MenuScript::closeSettings() { SettingsMenu->setActive(false); }

void MenuScript::openCarUnlockPopup() { CarUnlockMenu->setActive(true); }

void MenuScript::closeCarUnlockPopup() { CarUnlockMenu->setActive(false); }

void MenuScript::openGameModesMenu() { GameModesMenu->setActive(true); }

void MenuScript::closeGameModesMenu() { GameModesMenu->setActive(false); }

}  // namespace game
