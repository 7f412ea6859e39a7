#pragma once
#include <optional>

#include "world/AICarDriver.h"

namespace game {

// Drives one opponent vehicle through its control hub: every physics step it plans the
// way to its waypoint (or its chase target), steers round what a fan of six rays sees,
// slows in brake zones, and recovers the car when it is stuck or on its roof.
class Korr_AICarController : public AICarDriver {
 public:
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  // The steps of each physics step, in the order they run.
  void Navigation();
  void FixedRaycasts();
  void FeedVehicle();
  void Resetting();
  // Gives back the top speed halved by a flip reset.
  void resetSpeed() { maximumSpeed = tempMaxSpeed; }

 private:
  // Distance to the first solid thing the ray meets that is not this car.
  std::optional<float> obstacleDistance(glm::vec3 origin, glm::vec3 direction, float length);
  void putBackOnWheels();
};

}  // namespace game
