#pragma once
// Game controllers through SDL's game controller API, turned into the keys the keyboard
// would hold, so every screen and the driving controls read them as they read the
// keyboard. Controllers may come and go while the game runs.
#include <bitset>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/device/key.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// One controller's sticks, triggers and buttons: the stick from -1 to 1 (y down, as SDL
// reports it), the triggers from 0 to 1.
struct PadState {
  glm::vec2 leftStick{0.0f};
  float leftTrigger = 0.0f;
  float rightTrigger = 0.0f;
  bool a = false, b = false, x = false, y = false;
  bool leftShoulder = false, rightShoulder = false;
};

using KeySet = std::bitset<kKeyCount>;

// The keys a controller in that state holds: the stick past a third of its travel steers,
// a trigger past a third works its pedal.
KeySet keysFor(const PadState& pad);

// One line of the help: a control of the pad and what it does.
struct PadBinding {
  std::string control;
  std::string action;
};
const std::vector<PadBinding>& gamepadBindings();

class Gamepads {
 public:
  Gamepads();  // opens the controllers already plugged in as SDL announces them
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Plugging, unplugging and the controls of every pad, into the keys engine::Input holds.
  // True when they changed. A pad unplugged lets go of its keys.
  bool handle(const SDL_Event& event);
  int connected() const { return static_cast<int>(pads_.size()); }

 private:
  struct Pad {
    _SDL_GameController* controller = nullptr;
    PadState state;
  };
  bool apply();  // pushes the union of the pads' keys into Input

  bool started_ = false;
  std::map<int, Pad> pads_;  // by SDL instance id
  KeySet held_;
};

}  // namespace engine
