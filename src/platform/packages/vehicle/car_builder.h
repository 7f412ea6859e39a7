#pragma once
#include <glm/glm.hpp>

#include "platform/packages/vehicle/car_controller.h"

namespace engine {
class GameObject;
}

namespace engine::vehicle {

// The shape of a plain four-wheeled car. The object's origin sits near the ground.
struct CarBuild {
  float mass = 1400.0f;
  glm::vec3 bodySize{1.8f, 0.9f, 4.2f};
  glm::vec3 bodyCenter{0.0f, 0.75f, 0.0f};
  float wheelRadius = 0.36f;
  float track = 1.6f;      // metres between the left and right wheels
  float wheelBase = 2.6f;  // metres between the axles
  float mountHeight = 0.55f;
  float suspension = 0.25f;
  DriveType driveType = DriveType::AllWheels;
};

// Gives root a Rigidbody, a box collider for the body, four wheel objects ("WheelFL",
// "WheelFR", "WheelRL", "WheelRR", in that order in the controller) and a CarController.
CarController& buildCar(GameObject& root, const CarBuild& build = {});

}  // namespace engine::vehicle
