/*
 * Turns SDL controller events into key presses in Input. Each event updates the stored state of
 * one pad, then apply() works out the keys all pads hold together and passes on only the
 * differences. The keys sent last are kept in held_, which is what the next event is compared
 * with. Plugging in and unplugging arrive as events as well, so pads_ holds just the controllers
 * that were opened and not yet removed.
 */
#include "platform/render/gamepad.h"

#include <SDL.h>

#include "platform/core/debug.h"
#include "platform/device/input.h"

namespace engine {
namespace {

constexpr float kStickTravel = 0.35f;
constexpr float kTriggerTravel = 0.33f;

// SDL reports -32768 to 32767, so a stick pushed fully left or up comes out a hair below -1; the
// thresholds in keysFor() do not mind.
float axisValue(Sint16 raw) { return static_cast<float>(raw) / 32767.0f; }

void setAxis(PadState& pad, Uint8 axis, float value) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      pad.leftStick.x = value;
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:
      pad.leftStick.y = value;
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      pad.leftTrigger = value;
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      pad.rightTrigger = value;
      break;
    // Axes without a game key, such as the right stick, leave the state as it is.
    default:
      break;
  }
}

void setButton(PadState& pad, Uint8 button, bool down) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      pad.a = down;
      break;
    case SDL_CONTROLLER_BUTTON_B:
      pad.b = down;
      break;
    case SDL_CONTROLLER_BUTTON_X:
      pad.x = down;
      break;
    case SDL_CONTROLLER_BUTTON_Y:
      pad.y = down;
      break;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      pad.leftShoulder = down;
      break;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      pad.rightShoulder = down;
      break;
    default:
      break;
  }
}

}  // namespace

// Analogue controls become plain on or off keys. A stick at raw -12000 is about -0.37, past -0.35,
// and holds LeftArrow; at -11000 it is about -0.34 and holds nothing.
KeySet keysFor(const PadState& pad) {
  KeySet keys;
  auto hold = [&keys](Key key, bool held) {
    if (held) keys.set(static_cast<std::size_t>(key));
  };
  hold(Key::LeftArrow, pad.leftStick.x <= -kStickTravel);
  hold(Key::RightArrow, pad.leftStick.x >= kStickTravel);
  hold(Key::UpArrow, pad.rightTrigger >= kTriggerTravel);
  hold(Key::DownArrow, pad.leftTrigger >= kTriggerTravel);
  hold(Key::Space, pad.a);
  hold(Key::Escape, pad.b);
  hold(Key::LeftShift, pad.x);
  hold(Key::C, pad.y);
  hold(Key::G, pad.leftShoulder || pad.rightShoulder);
  return keys;
}

// These texts are written by hand beside the mapping in keysFor(); a change to one needs the same
// change in the other.
const std::vector<PadBinding>& gamepadBindings() {
  static const std::vector<PadBinding> kBindings = {
      {"Left stick", "steer"},
      {"Right trigger", "gas"},
      {"Left trigger", "brake, reverse"},
      {"A", "handbrake"},
      {"B", "back, pause"},
      {"X", "nitro"},
      {"Y", "change camera"},
      {"Shoulder buttons", "change gear"},
  };
  return kBindings;
}

Gamepads::Gamepads() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Debug::logWarning(std::string("No game controllers: ") + SDL_GetError());
    return;
  }
  // Set only after SDL has started the subsystem, so the destructor does not quit one that never
  // began.
  started_ = true;
}

Gamepads::~Gamepads() {
  // Controllers are closed before the subsystem they belong to is shut down.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // For this event `which` is a device index, good only for opening; the later events carry
      // the instance id, so that is the key of pads_.
      SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
      if (!controller) return false;
      const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      if (pads_.contains(id)) {
        SDL_GameControllerClose(controller);  // announced twice: keep the one we have
        return false;
      }
      pads_[id].controller = controller;
      Debug::log(std::string("Game controller connected: ") + SDL_GameControllerName(controller));
      // A new pad starts with nothing pressed, so the held keys cannot have changed yet.
      return false;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(event.cdevice.which);
      if (it == pads_.end()) return false;
      SDL_GameControllerClose(it->second.controller);
      // Erased before apply(), so the pad's keys drop out of the union and are released.
      pads_.erase(it);
      Debug::log("Game controller disconnected");
      return apply();
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = pads_.find(event.caxis.which);
      if (it == pads_.end()) return false;
      setAxis(it->second.state, event.caxis.axis, axisValue(event.caxis.value));
      // Most stick movements cross no threshold; apply() then finds no difference and returns
      // false.
      return apply();
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = pads_.find(event.cbutton.which);
      if (it == pads_.end()) return false;
      setButton(it->second.state, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      return apply();
    }
    default:
      return false;
  }
}

bool Gamepads::apply() {
  KeySet wanted;
  // A key stays held as long as one pad holds it: if two pads press A and one lets go, Space
  // remains in the union.
  for (const auto& [id, pad] : pads_) wanted |= keysFor(pad.state);
  // The XOR marks both new presses and releases: with Space held before and C wanted now, both
  // bits are set, and the loop sends Space up and C down.
  const KeySet changed = wanted ^ held_;
  if (changed.none()) return false;
  for (std::size_t k = 0; k < kKeyCount; ++k) {
    if (changed.test(k)) Input::setKey(static_cast<Key>(k), wanted.test(k));
  }
  held_ = wanted;
  return true;
}

}  // namespace engine
