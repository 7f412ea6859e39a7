/*
 * Gathers the help text into keyboard, mouse and gamepad sections. The keyboard and gamepad lines
 * come from keyBindings() and gamepadBindings(), so an entry added there shows up here by itself,
 * while the mouse lines and those about ads are written here.
 */
#include "platform/render/help_overlay.h"

#include "platform/render/gamepad.h"
#include "platform/render/key_map.h"

namespace engine {

std::vector<HelpSection> helpSections() {
  HelpSection keyboard{"Keyboard", {}};
  for (const KeyBinding& binding : keyBindings()) {
    // The mouse has its own, fuller section below. The text must match the entry in keyBindings()
    // exactly, or that line would appear under the keyboard.
    if (binding.keys != "Mouse") keyboard.lines.emplace_back(binding.keys, binding.action);
  }
  HelpSection mouse{"Mouse",
                    {{"Click", "tap; hold a driving button"},
                     {"Drag", "look around; move a slider; scroll a list"},
                     {"Wheel", "scroll the list under the pointer"},
                     {"Across the window", "steer, with Tilt chosen in the settings"},
                     {"Close on an ad", "end it early (a video then gives nothing)"}}};
  keyboard.lines.emplace_back("Escape on an ad", "end it early, as its close button");
  HelpSection pad{"Gamepad", {}};
  for (const PadBinding& binding : gamepadBindings())
    pad.lines.emplace_back(binding.control, binding.action);
  pad.lines.emplace_back("B on an ad", "end it early");
  return {std::move(keyboard), std::move(mouse), std::move(pad)};
}

}  // namespace engine
