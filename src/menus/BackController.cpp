/*
 * Polls the back key on each update and loads UIScene on a press.
 */
#include "menus/BackController.h"

#include "platform/device/input.h"

namespace game {

void BackController::update() {
  if (engine::Input::backKeyDown()) engine::SceneManager::loadScene("UIScene");
}

}  // namespace game
