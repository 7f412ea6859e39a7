/*
 * Drives a car along its navigator's route by writing throttle, steering and direction into a
 * controlHub. Each physics step runs in a fixed order: Navigation turns the route into steering
 * and gas, FixedRaycasts measures obstacles, FeedVehicle writes to the hub, and Resetting deals
 * with a stuck or overturned car. As the rays are cast after Navigation, their correction reaches
 * the steering one step later. The trigger callbacks keep the brake-zone state that Navigation
 * reads.
 */
#include "world/Korr_AICarController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/errors.h"
#include "platform/media/debug_lines.h"
#include "platform/packages/vehicle/brake_zone.h"
#include "platform/physics/physics.h"
#include "state/MConstants.h"

namespace game {

namespace {

constexpr float kSharpTurn = 0.7f;
constexpr float kThrottleScale = 0.8f;
constexpr float kStuckSeconds = 3.0f;
constexpr float kBackOffSeconds = 4.0f;
constexpr float kFlippedSeconds = 2.0f;

// speed / limit for the lerps, where a limit of 0 (left a brake zone) means: at a
// standstill nothing is over it, any motion is all the way over it. Never 0 / 0.
float shareOf(float speed, float limit) {
  if (limit > 0.0f) return speed / limit;
  return speed > 0.0f ? 1.0f : 0.0f;
}

// length points to a member, so one table serves every car while each uses its own ray lengths.
struct FanRay {
  float degrees;
  int AICarDriver::*length;
  float weight;  // the correction of a hit right at the car
};

// Rays at opposite angles carry opposite weights, so equal hits on both sides cancel to 0.
constexpr FanRay kFan[] = {
    {10.0f, &AICarDriver::wideRayLength, -0.5f}, {-10.0f, &AICarDriver::wideRayLength, 0.5f},
    {5.0f, &AICarDriver::tightRayLength, -1.0f}, {-5.0f, &AICarDriver::tightRayLength, 1.0f},
    {90.0f, &AICarDriver::sideRayLength, -1.0f}, {-90.0f, &AICarDriver::sideRayLength, 1.0f},
};

bool turnedOver(glm::vec3 euler) {
  // Angles are read as 0 to 360: 350 is a tilt of 10 degrees the other way and does not count,
  // while 180 does.
  auto tilted = [](float degrees) { return degrees > 60.0f && degrees < 300.0f; };
  return tilted(euler.z) || tilted(euler.x);
}

}  // namespace

void Korr_AICarController::start() {
  const char* missing = !carController            ? "carController is not set"
                        : !rigid                  ? "the vehicle has no Rigidbody"
                        : !FrontLeftWheelCollider ? "FrontLeftWheelCollider is not set"
                                                  : nullptr;
  if (!missing) return;
  // Disabled before the error is raised, so that fixedUpdate does not go on to use the missing
  // reference.
  setEnabled(false);
  engine::throwUsage("Korr_AICarController", "start", &gameObject(), missing);
}

void Korr_AICarController::fixedUpdate() {
  Navigation();
  FixedRaycasts();
  FeedVehicle();
  Resetting();
}

void Korr_AICarController::Navigation() {
  checkRoute("Navigation");
  glm::vec3 desired = transform().inverseTransformDirection(navigator->desiredVelocity());
  // In the car's own axes x is the sideways part: 0.25 gives half steering, 0.5 or more full
  // steering, and anything above 0.35 passes kSharpTurn.
  float navSteer = std::clamp(2.0f * desired.x, -1.0f, 1.0f);
  updateDestination();

  const controlHub& hub = *carController;
  // Going forward, a strong obstacle correction replaces the route steering; a weaker one is added
  // to it, so 0.8 and 0.4 make 1.2, clamped to 1. In reverse both signs flip, because steering
  // turns the car the other way when it rolls backwards.
  float s = hub.direction == 1.0f ? (ignoreWaypointNow ? rayInput : navSteer + rayInput)
                                  : -navSteer - rayInput;
  steerInput = std::clamp(s, -1.0f, 1.0f);

  float speed = hub.speed;
  float zoneShare = shareOf(speed, maximumSpeedInBrakeZone);
  if (inBrakeZone) {
    brakeInput =
        engine::lerp(0.0f, 1.0f, shareOf(speed - maximumSpeedInBrakeZone, maximumSpeedInBrakeZone));
    // In a zone of 40 the gas is 0.5 at a speed of 20 and reaches 0 at 40.
    gasInput = engine::lerp(1.0f, 0.0f, zoneShare);
  } else {
    brakeInput = speed >= 25.0f ? engine::lerp(0.0f, 0.85f, std::abs(steerInput)) : 0.0f;
    if (std::abs(navSteer) > kSharpTurn) {
      // After onTriggerExit the zone speed is 0, so any motion brings the gas to 0 here.
      gasInput = engine::lerp(1.0f, 0.0f, zoneShare);  // sharp turns at the zone speed
    } else if (speed < 10.0f) {
      gasInput = 1.0f;
    } else {
      // navSteer of 0.5 with no obstacle gives 0.95; as navSteer is at most 0.7 in this branch,
      // the gas stays at 0.93 or above.
      gasInput =
          std::clamp(1.0f - (std::abs(navSteer) / 10.0f - std::abs(rayInput) / 10.0f), 0.75f, 1.0f);
    }
  }
  if (followsWaypoints()) passWaypoint();
}

std::optional<float> Korr_AICarController::obstacleDistance(glm::vec3 origin, glm::vec3 direction,
                                                            float length) {
  auto hit = engine::Physics::raycast(origin, direction, length, obstacleLayers, true);
  // Trigger volumes, such as brake zones, and the car's own colliders do not count as obstacles.
  if (!hit || hit->collider->isTrigger()) return std::nullopt;
  if (hit->collider->transform().isChildOf(transform())) return std::nullopt;
  return hit->distance;
}

void Korr_AICarController::FixedRaycasts() {
  glm::vec3 at = transform().position();
  glm::vec3 origin{at.x, FrontLeftWheelCollider->transform().position().y, at.z};
  glm::vec3 forward = transform().forward();
  glm::vec3 up = transform().up();
  bool drawing = engine::DebugLines::get().enabled();
  float sum = 0.0f;
  bool anyHit = false;
  for (const FanRay& ray : kFan) {
    float length = static_cast<float>(this->*ray.length);
    // A length of 0 switches its rays off and must not reach the division below.
    if (length <= 0.0f) continue;
    glm::vec3 direction = engine::angleAxis(ray.degrees, up) * forward;
    if (drawing) engine::DebugLines::drawRay(origin, direction * length);
    std::optional<float> distance = obstacleDistance(origin, direction, length);
    if (!distance) continue;
    if (drawing)
      engine::DebugLines::drawRay(origin, direction * *distance, engine::DebugLines::kRed);
    // The nearer the hit, the stronger the correction: a weight of -1 with a hit at a quarter of
    // the length adds -0.75.
    sum += engine::lerp(ray.weight, 0.0f, *distance / length);
    anyHit = true;
  }
  raycasting = anyHit;
  rayInput = anyHit ? sum : 0.0f;
  ignoreWaypointNow = anyHit && std::abs(rayInput) > 0.5f;
}

void Korr_AICarController::FeedVehicle() {
  controlHub& hub = *carController;
  if (IsToBeStopped || MConstants::isGameOver) {
    if (!(hub.speed > 0.0f)) hub.rearBrakeOn = false;
    hub.Vertical = 0.0f;
    hub.Horizontal = 0.0f;
    return;
  }
  float throttle = 0.0f;
  if (hub.direction == 1.0f) {
    throttle = gasInput;
    if (limitSpeed) {
      bool sharp = (steerInput > 0.6f || steerInput < -0.6f) && hub.speed > 15.0f;
      // Starting at 10 instead of 1 leaves the throttle whole up to 90% of maximumSpeed; at 95%
      // the limiter is 0.5, at 100% it is 0.
      float limiter = engine::clamp01(engine::lerp(10.0f, 0.0f, shareOf(hub.speed, maximumSpeed)));
      throttle = (sharp ? gasInput * 0.5f : gasInput) * limiter;
    }
  }
  hub.Vertical = throttle * kThrottleScale;
  // With a step of 0.02 s the factor is 0.4, so each step closes 40% of the gap to steerInput.
  hub.Horizontal = smoothedSteer
                       ? engine::lerp(hub.Horizontal, steerInput, engine::Time::deltaTime() * 20.0f)
                       : steerInput;
}

void Korr_AICarController::Resetting() {
  controlHub& hub = *carController;
  float dt = engine::Time::deltaTime();
  glm::vec3 localVelocity = transform().inverseTransformDirection(rigid->velocity());
  // One timer serves both limits: reverse starts at 3 s and ends at 4 s. It counts only while the
  // car is slow, so a car that picks up speed in reverse keeps backing off for longer than 1 s.
  if (hub.speed <= 1.0f && localVelocity.z < 1.0f) resetTime += dt;
  if (resetTime >= kStuckSeconds) hub.direction = -1.0f;
  // Must follow the test above, which also holds at 4 s and would otherwise leave the direction at
  // -1.
  if (resetTime >= kBackOffSeconds || hub.speed >= 25.0f) {
    hub.direction = 1.0f;
    resetTime = 0.0f;
  }
  if (!turnedOver(transform().eulerAngles())) return;
  resetTime1 += dt;
  if (resetTime1 > kFlippedSeconds) putBackOnWheels();
}

void Korr_AICarController::putBackOnWheels() {
  // The heading is measured from the z axis: a target offset of 1 in both x and z gives 45
  // degrees.
  glm::vec3 toward = navigator->steeringTarget() - transform().position();
  // With nothing ahead to face, it keeps the heading it had.
  float heading = std::abs(toward.x) + std::abs(toward.z) > 1e-4f
                      ? glm::degrees(std::atan2(toward.x, toward.z))
                      : transform().eulerAngles().y;
  transform().setRotation(engine::fromEuler({0.0f, heading, 0.0f}));
  resetTime1 = 0.0f;
  transform().setPosition(navigator->nextPosition());
  rigid->setKinematic(true);
  // A car with a limit of 100 sets off again with 50; resetSpeed is due 2 s later.
  maximumSpeed *= 0.5f;
  rigid->setVelocity(glm::vec3(0.0f));
  rigid->setKinematic(false);
  invoke("resetSpeed", 2.0f, [this] { resetSpeed(); });
}

void Korr_AICarController::onTriggerEnter(engine::Collider& other) {
  auto* zone = other.gameObject().getComponent<engine::vehicle::BrakeZone>();
  if (!zone) return;
  // Entering another zone replaces the speed of the one before.
  inBrakeZone = true;
  maximumSpeedInBrakeZone = zone->targetSpeed;
}

void Korr_AICarController::onTriggerExit(engine::Collider& other) {
  if (!other.gameObject().getComponent<engine::vehicle::BrakeZone>()) return;
  inBrakeZone = false;
  maximumSpeedInBrakeZone = 0.0f;
}

}  // namespace game
