#pragma once
#include <optional>
#include <string>
#include <vector>

#include <SDL_scancode.h>

#include "platform/device/key.h"

namespace engine {

// The engine key of a physical key, by position (so WASD stays WASD on any layout).
std::optional<Key> keyForScancode(SDL_Scancode scancode);

// One line of the help overlay: the keys and what they do in the game.
struct KeyBinding {
  std::string keys;
  std::string action;
};
const std::vector<KeyBinding>& keyBindings();

}  // namespace engine
