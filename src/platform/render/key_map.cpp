/*
 * Translates SDL scancodes into engine keys and lists the key bindings for the help. Letters, the
 * digits 1 to 9 and the function keys are mapped by their distance from the first of their run;
 * the rest go through a small table.
 */
#include "platform/render/key_map.h"

#include <utility>

namespace engine {
namespace {

// Works only while the Key values of a run follow each other in SDL's order: D lies 3 after A in
// SDL, so it becomes Key::A + 3.
std::optional<Key> offset(Key first, int index) {
  return static_cast<Key>(static_cast<int>(first) + index);
}

}  // namespace

std::optional<Key> keyForScancode(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return offset(Key::A, scancode - SDL_SCANCODE_A);
  // SDL counts 1 to 9, then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return offset(Key::Alpha1, scancode - SDL_SCANCODE_1);
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return offset(Key::F1, scancode - SDL_SCANCODE_F1);
  // Several scancodes may share a key: the back button acts as Escape and the keypad's Enter as
  // Return. The digit 0 is listed here because SDL places it after 9, outside the run above.
  static constexpr std::pair<SDL_Scancode, Key> kOthers[] = {
      {SDL_SCANCODE_0, Key::Alpha0},
      {SDL_SCANCODE_ESCAPE, Key::Escape},
      {SDL_SCANCODE_AC_BACK, Key::Escape},
      {SDL_SCANCODE_SPACE, Key::Space},
      {SDL_SCANCODE_RETURN, Key::Return},
      {SDL_SCANCODE_KP_ENTER, Key::Return},
      {SDL_SCANCODE_BACKSPACE, Key::Backspace},
      {SDL_SCANCODE_TAB, Key::Tab},
      {SDL_SCANCODE_LSHIFT, Key::LeftShift},
      {SDL_SCANCODE_RSHIFT, Key::RightShift},
      {SDL_SCANCODE_LCTRL, Key::LeftControl},
      {SDL_SCANCODE_RCTRL, Key::RightControl},
      {SDL_SCANCODE_LALT, Key::LeftAlt},
      {SDL_SCANCODE_RALT, Key::RightAlt},
      {SDL_SCANCODE_UP, Key::UpArrow},
      {SDL_SCANCODE_DOWN, Key::DownArrow},
      {SDL_SCANCODE_LEFT, Key::LeftArrow},
      {SDL_SCANCODE_RIGHT, Key::RightArrow},
  };
  for (const auto& [code, key] : kOthers) {
    if (code == scancode) return key;
  }
  // Keys the engine has no use for give no value, which callers must check for.
  return std::nullopt;
}

// Text for display only; changing a line here does not change what a key does. helpSections()
// looks for the "Mouse" entry by that exact name.
const std::vector<KeyBinding>& keyBindings() {
  static const std::vector<KeyBinding> kBindings = {
      {"Up / W", "gas"},
      {"Down / S", "brake, reverse"},
      {"Left / A, Right / D", "steer"},
      {"Space", "handbrake"},
      {"Shift", "nitro"},
      {"C", "change camera"},
      {"G", "change gear"},
      {"Escape", "back, pause"},
      {"Mouse", "tap buttons; drag to look around"},
      {"F1", "this help"},
      {"F11", "full screen on and off"},
      {"F12", "screenshot into the data directory"},
      {"Ctrl+S", "in a mission: a picture at four times the window"},
  };
  return kBindings;
}

}  // namespace engine
