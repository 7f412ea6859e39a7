/*
 * Quits the application on the back key and loads one of two race track scenes, each by its fixed
 * name.
 */
#include "menus/MenuManager.h"

#include "platform/device/application.h"
#include "platform/device/input.h"

namespace game {

void MenuManager::update() {
  if (engine::Input::backKeyDown()) engine::Application::quit();
}

void MenuManager::playCarScene() { engine::SceneManager::loadScene("Race_Track_01"); }

void MenuManager::playBikeScene() { engine::SceneManager::loadScene("Race_Track_02-2"); }

}  // namespace game
