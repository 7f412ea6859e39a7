/*
 * Carries wanted driving controls to the scene's on-screen buttons, and reads such a set from the
 * keyboard. Nothing is remembered between calls, so each press() states all eight controls afresh.
 */
#include "controls.h"

#include "platform/core/engine.h"
#include "platform/device/input.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/driving_buttons.h"

namespace sim {
namespace {

void hold(const engine::Ref<engine::vehicle::DrivingButton>& button, bool held) {
  // A button that is not set is skipped, and the others still get their state.
  if (!button) return;
  if (held) {
    button->press();
  } else {
    button->release();
  }
}

bool key(engine::Key a, engine::Key b) {
  return engine::Input::getKey(a) || engine::Input::getKey(b);
}

}  // namespace

void press(const Controls& controls) {
  press(controls, engine::findObjectOfType<engine::vehicle::DrivingButtons>());
}

void press(const Controls& controls, engine::vehicle::DrivingButtons* buttons) {
  // A default Controls is not a no-op: with all eight false, it releases every button.
  if (!buttons) return;
  hold(buttons->gas, controls.gas);
  hold(buttons->brake, controls.brake);
  hold(buttons->left, controls.left);
  hold(buttons->right, controls.right);
  hold(buttons->handbrake, controls.handbrake);
  hold(buttons->nitro, controls.nitro);
  hold(buttons->gear, controls.gear);
  hold(buttons->changeCamera, controls.camera);
}

Controls fromKeys() {
  using engine::Key;
  // Opposite keys do not cancel: Left and D together set both left and right.
  return {.gas = key(Key::UpArrow, Key::W),
          .brake = key(Key::DownArrow, Key::S),
          .left = key(Key::LeftArrow, Key::A),
          .right = key(Key::RightArrow, Key::D),
          .handbrake = engine::Input::getKey(Key::Space),
          .nitro = key(Key::LeftShift, Key::RightShift),
          .gear = engine::Input::getKey(Key::G),
          .camera = engine::Input::getKey(Key::C)};
}

}  // namespace sim
