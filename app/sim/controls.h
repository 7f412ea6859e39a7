#pragma once
// The on-screen driving controls as the runner works them.

namespace engine::vehicle {
class DrivingButtons;
}  // namespace engine::vehicle

namespace sim {

struct Controls {
  bool gas = false;
  bool brake = false;
  bool left = false;
  bool right = false;
  bool handbrake = false;
  bool nitro = false;
  bool gear = false;    // each press toggles the reverse gear
  bool camera = false;  // each press changes the camera
};

// Holds or lets go of each driving button of the loaded scene, as a finger on the screen
// would; nothing happens in a scene without them.
void press(const Controls& controls);
// The same on buttons already found (null: none), for a caller that keeps them between
// frames rather than looking through the scene every frame.
void press(const Controls& controls, engine::vehicle::DrivingButtons* buttons);

// The desktop keys: the arrows (or W, A, S, D) for gas, brake and steering, Space for the
// handbrake, Shift for nitro, G for the gear and C for the camera.
Controls fromKeys();

}  // namespace sim
