/*
 * Assembles a drivable car on an existing object: body first, then a child object with a collider
 * per corner, and the controller last. The wheel list is handed over filled, so
 * CarController::start keeps these roles instead of searching for wheels.
 */
#include "platform/packages/vehicle/car_builder.h"

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace engine::vehicle {

CarController& buildCar(GameObject& root, const CarBuild& build) {
  auto& body = root.addComponent<Rigidbody>();
  body.mass = build.mass;
  root.addComponent<BoxCollider>(build.bodySize, build.bodyCenter);
  struct Corner {
    const char* name;
    float x, z;
    bool front;
  };
  const Corner corners[] = {{"WheelFL", -1, 1, true},
                            {"WheelFR", 1, 1, true},
                            {"WheelRL", -1, -1, false},
                            {"WheelRR", 1, -1, false}};
  std::vector<CarController::Wheel> wheels;
  for (const Corner& c : corners) {
    GameObject& wheel = root.scene().createObject(c.name, &root.transform());
    // The corner signs scale half the track and half the wheel base: 1.6 and 2.6 put WheelFL at x
    // -0.8, z 1.3.
    wheel.transform().setLocalPosition(
        {c.x * build.track * 0.5f, build.mountHeight, c.z * build.wheelBase * 0.5f});
    CarController::Wheel w;
    w.collider = &wheel.addComponent<WheelCollider>(build.wheelRadius, build.suspension);
    w.steer = c.front;
    w.handbrake = !c.front;
    // With rear drive the left comparison is false, which matches front == false, so just the rear
    // pair gets power.
    w.power = build.driveType == DriveType::AllWheels ||
              (build.driveType == DriveType::FrontWheels) == c.front;
    wheels.push_back(w);
  }
  auto& car = root.addComponent<CarController>();
  car.driveType = build.driveType;
  car.wheels = std::move(wheels);
  return car;
}

}  // namespace engine::vehicle
