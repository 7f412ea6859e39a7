#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/packages/vehicle/vehicle_input.h"

namespace engine::vehicle {

class CarController;
class DrivingButton;
class SteeringWheel;
class VehicleCamera;

// The on-screen driving controls. Every frame they turn the pressed buttons (or the tilt,
// or the steering wheel, as the vehicle settings say) into the player input of the cars
// they feed. While disabled they feed nothing, and the cars see no input.
class DrivingButtons : public Behaviour {
 public:
  Ref<DrivingButton> gas;
  Ref<DrivingButton> brake;
  Ref<DrivingButton> left;
  Ref<DrivingButton> right;
  Ref<DrivingButton> handbrake;
  Ref<DrivingButton> nitro;
  Ref<DrivingButton> gear;          // each press toggles the reverse gear
  Ref<DrivingButton> changeCamera;  // each press switches the camera mode
  Ref<SteeringWheel> steeringWheel;
  Ref<VehicleCamera> vehicleCamera;  // found at start when not set
  float steerSpeed = 4.0f;           // how fast button steering swings, full locks per second
  float tiltSensitivity = 2.0f;      // steer per g of sideways tilt

  std::vector<Ref<CarController>> vehicles;

  // Refreshes vehicles with every car controller in the scene.
  void GetVehicles();
  // Hides gas, left, right, brake, the steering wheel, handbrake, nitro and gear.
  void disableControlles();
  // Shows gas, left, right, brake and the steering wheel, and hides nitro.
  void enableControlles();

  const VehicleInput& currentInput() const { return input_; }

  void start() override;
  void update() override;
  void onDisable() override;

 private:
  float buttonSteer(float dt);
  void feed(const VehicleInput& input);

  VehicleInput input_;
  float buttonSteer_ = 0.0f;
  bool reverseGear_ = false;
  bool gearHeld_ = false;
  bool cameraHeld_ = false;
};

}  // namespace engine::vehicle
