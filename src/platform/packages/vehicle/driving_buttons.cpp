/*
 * Gathers the on-screen controls into one VehicleInput per frame and gives that same input to
 * every car in vehicles. Throttle, brake, handbrake and nitro come straight from held buttons,
 * steering comes from the one source the settings select, and reverse is a toggle kept between
 * frames. Disabling the component sends an empty input, so no car goes on with the last one.
 */
#include "platform/packages/vehicle/driving_buttons.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/device/input.h"
#include "platform/packages/vehicle/car_controller.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/steering_wheel.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "platform/packages/vehicle/vehicle_settings.h"

namespace engine::vehicle {

namespace {

bool held(const Ref<DrivingButton>& button) { return button && button->pressed(); }

template <class T>
void show(const Ref<T>& control, bool visible) {
  if (control) control->gameObject().setActive(visible);
}

// True once per press.
bool pressedNow(const Ref<DrivingButton>& button, bool& wasHeld) {
  bool now = held(button);
  bool edge = now && !wasHeld;
  // Stored on each call, so this has to run every frame with its own flag per button.
  wasHeld = now;
  return edge;
}

}  // namespace

void DrivingButtons::start() {
  VehicleSettings::current().controllerType = ControllerType::Mobile;
  if (!vehicleCamera) vehicleCamera = findObjectOfType<VehicleCamera>();
  GetVehicles();
}

void DrivingButtons::GetVehicles() {
  // The list is a snapshot: a car created later is not in it until the next call.
  vehicles.clear();
  for (CarController* car : findObjectsOfType<CarController>()) vehicles.emplace_back(car);
}

void DrivingButtons::disableControlles() {
  for (const auto* button : {&gas, &left, &right, &brake, &handbrake, &nitro, &gear}) {
    show(*button, false);
  }
  show(steeringWheel, false);
}

void DrivingButtons::enableControlles() {
  for (const auto* button : {&gas, &left, &right, &brake}) show(*button, true);
  show(steeringWheel, true);
  show(nitro, false);
}

float DrivingButtons::buttonSteer(float dt) {
  float wanted = (held(right) ? 1.0f : 0.0f) - (held(left) ? 1.0f : 0.0f);
  // At 4 locks per second, a 0.02 s frame moves the steering by 0.08, so centre to full lock takes
  // a quarter of a second.
  buttonSteer_ = moveTowards(buttonSteer_, wanted, steerSpeed * dt);
  return buttonSteer_;
}

void DrivingButtons::update() {
  const VehicleSettings& settings = VehicleSettings::current();
  VehicleInput in;
  in.throttle = held(gas) ? 1.0f : 0.0f;
  in.brake = held(brake) ? 1.0f : 0.0f;
  in.handbrake = held(handbrake) ? 1.0f : 0.0f;
  in.nitro = held(nitro);
  // Advanced even while tilt or the wheel steers, so switching back to buttons does not pick up an
  // old value.
  float buttons = buttonSteer(Time::deltaTime());
  if (settings.steerByTilt) {
    in.steer = std::clamp(Input::acceleration().x * tiltSensitivity, -1.0f, 1.0f);
  } else if (settings.steerWithWheel) {
    in.steer = steeringWheel ? steeringWheel->steer() : 0.0f;
  } else {
    in.steer = buttons;
  }
  if (pressedNow(gear, gearHeld_)) reverseGear_ = !reverseGear_;
  // The press is tested before the camera, so cameraHeld_ stays current even without one.
  if (pressedNow(changeCamera, cameraHeld_) && vehicleCamera) vehicleCamera->changeCamera();
  in.reverse = reverseGear_;
  input_ = in;
  feed(in);
}

// The reverse toggle is not reset here and applies again at the next update.
void DrivingButtons::onDisable() {
  input_ = {};
  buttonSteer_ = 0.0f;
  feed(input_);
}

void DrivingButtons::feed(const VehicleInput& input) {
  for (const Ref<CarController>& car : vehicles) {
    if (car) car->setPlayerInput(input);
  }
}

}  // namespace engine::vehicle
