/*
 * Every fixed step turns the car's place on its waypoint route into a VehicleInput, which
 * vehicleInput() hands out. Waypoints are passed first, so steering and speed both refer to the
 * one ahead; targetSpeed() then picks a limit in km/h, pedals() turns it into throttle or brake,
 * and recover() comes last because it may overrule them. The trigger callbacks only record the
 * brake zone, and the next step acts on it.
 */
#include "platform/packages/racecar/ai_race_car.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/packages/racecar/race_car_hooks.h"
#include "platform/packages/vehicle/brake_zone.h"
#include "platform/packages/vehicle/car_controller.h"
#include "platform/packages/vehicle/waypoints_container.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine::racecar {

using vehicle::VehicleInput;

namespace {

constexpr float kBraking = 6.0f;       // m/s^2 the driver plans corners with
constexpr float kStuckSpeed = 2.0f;    // km/h
constexpr float kStuckSeconds = 2.5f;  // of full throttle going nowhere before backing out
constexpr float kBackUpSeconds = 1.5f;
constexpr float kFlippedUp = 0.3f;  // the car's up axis this low counts as turned over
constexpr float kFlippedSeconds = 3.0f;

VehicleInput parked() {
  VehicleInput in;
  in.handbrake = 1.0f;
  return in;
}

glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// The angle in degrees between two directions on the ground.
float turnBetween(glm::vec3 a, glm::vec3 b) {
  a = flat(a);
  b = flat(b);
  // A vector straight up or down has no direction on the ground and counts as no turn.
  if (glm::dot(a, a) < 1e-6f || glm::dot(b, b) < 1e-6f) return 0.0f;
  return angle(a, b);
}

}  // namespace

void AIRaceCar::awake() {
  car_ = gameObject().getComponent<vehicle::CarController>();
  if (!waypointsContainer) waypointsContainer = findObjectOfType<vehicle::WaypointsContainer>();
}

void AIRaceCar::start() {
  startTime = Time::time();
  if (auto& hook = RaceCarHooks::current().onCarStart) hook(*this);
}

void AIRaceCar::fixedUpdate() {
  vehicle::CarController* car = car_.get();
  vehicle::WaypointsContainer* route = waypointsContainer.get();
  // An empty route must stop here, since passWaypoints() clamps the index to count() - 1.
  if (!car || !route || route->count() == 0) {
    if (!warned_) {
      Debug::logWarning("AIRaceCar on '" + gameObject().path() +
                        "' has no car controller or no waypoints; it stays parked");
      warned_ = true;
    }
    input_ = parked();
    return;
  }
  car->maxSpeed = topSpeed;
  passWaypoints();
  Transform* target = route->waypoint(currentWaypoint);
  if (!target) {
    input_ = parked();
    return;
  }
  glm::vec3 local = transform().inverseTransformPoint(target->position());
  float heading = glm::degrees(std::atan2(local.x, local.z));  // positive: target on the right
  VehicleInput in = pedals(car->speed(), targetSpeed(heading));
  // A target 15 degrees to the right with a 30 degree steering limit gives half lock; the floor of
  // 1 avoids dividing by zero.
  in.steer = std::clamp(heading / std::max(car->maxSteerAngle, 1.0f), -1.0f, 1.0f);
  recover(Time::deltaTime(), in);
  input_ = in;
}

void AIRaceCar::passWaypoints() {
  vehicle::WaypointsContainer& route = *waypointsContainer;
  currentWaypoint = std::clamp(currentWaypoint, 0, route.count() - 1);
  Transform* target = route.waypoint(currentWaypoint);
  // A missing waypoint counts as passed, so a gap can't hold the car up. Height is ignored.
  bool passed = !target || glm::length(flat(target->position() - transform().position())) <
                               nextWaypointPassRadius;
  if (!passed) return;
  ++totalWaypointPassed;
  if (++currentWaypoint >= route.count()) {
    currentWaypoint = 0;
    ++lap;
  }
}

float AIRaceCar::targetSpeed(float heading) const {
  // Slow for the waypoint ahead when it is a corner, in time to make it.
  const vehicle::WaypointsContainer& route = *waypointsContainer;
  Transform* target = route.waypoint(currentWaypoint);
  Transform* after = route.waypoint((currentWaypoint + 1) % route.count());
  float limit = topSpeed;
  // With a top speed of 120 and a corner speed of 35, a 45 degree turn allows 77.5 km/h. The min
  // keeps a corner speed above the top speed from raising the limit.
  auto cornerLimit = [&](float degrees) {
    return lerp(topSpeed, std::min(cornerSpeed, topSpeed), degrees / 90.0f);
  };
  if (target && after) {
    glm::vec3 toTarget = target->position() - transform().position();
    float corner = cornerLimit(turnBetween(toTarget, after->position() - target->position()));
    float v = car_->speed() / 3.6f, vc = corner / 3.6f;
    // Slowing from v to vc takes (v^2 - vc^2) / 2a: from 120 to 35 km/h that is about 85 m. Adding
    // the pass radius has the car down to speed by the radius's edge.
    float brakingDistance = (v * v - vc * vc) / (2.0f * kBraking) + nextWaypointPassRadius;
    if (glm::length(flat(toTarget)) < brakingDistance) limit = std::min(limit, corner);
  }
  // Doubled, so a target 45 degrees off the nose already calls for full corner speed.
  limit = std::min(limit, cornerLimit(std::abs(heading) * 2.0f));
  if (inBrakeZone) limit = std::min(limit, brakeZoneSpeed);
  return limit;
}

VehicleInput AIRaceCar::pedals(float speed, float target) const {
  VehicleInput in;
  if (target <= 0.5f) {
    // Told to stop: brake, then hold it on the handbrake well before the brake pedal
    // would start backing the car up.
    if (speed > 6.0f) {
      in.brake = 1.0f;
    } else {
      in.handbrake = 1.0f;
    }
    return in;
  }
  float gap = target - speed;
  // Against a target of 100, a speed of 95 gives half throttle, 103 coasts and 110 brakes at half;
  // the coasting band keeps the pedals from flickering.
  if (gap > 0.0f) {
    in.throttle = std::clamp(gap / 10.0f, 0.2f, 1.0f);
  } else if (gap < -5.0f) {
    in.brake = std::clamp(-gap / 20.0f, 0.2f, 1.0f);
  }
  return in;
}

bool AIRaceCar::recover(float dt, VehicleInput& in) {
  // 0.3 is a lean of about 73 degrees. Steering and pedals are cleared while waiting.
  if (transform().up().y < kFlippedUp) {
    flippedTime_ += dt;
    if (flippedTime_ > kFlippedSeconds) {
      rightUp();
      flippedTime_ = 0.0f;
    }
    in = {};
    return true;
  }
  flippedTime_ = 0.0f;
  if (backingUp_ > 0.0f) {
    backingUp_ -= dt;
    in.reverse = true;
    in.throttle = 0.7f;
    in.brake = 0.0f;
    // Going backwards, opposite lock swings the nose towards the target.
    in.steer = -in.steer;
    return true;
  }
  // Light throttle doesn't count as stuck, so a very low target speed can't set off a reverse.
  bool going = in.throttle > 0.5f && car_->speed() < kStuckSpeed;
  stuckTime_ = going ? stuckTime_ + dt : 0.0f;
  if (stuckTime_ > kStuckSeconds) {
    backingUp_ = kBackUpSeconds;
    stuckTime_ = 0.0f;
  }
  return false;
}

void AIRaceCar::rightUp() {
  Transform& t = transform();
  float yaw = t.eulerAngles().y;
  // Faces the next waypoint, or keeps the old yaw when there is none or it is straight above or
  // below.
  if (Transform* target = waypointsContainer->waypoint(currentWaypoint)) {
    glm::vec3 ahead = flat(target->position() - t.position());
    if (glm::dot(ahead, ahead) > 1e-6f) yaw = eulerAngles(lookRotation(ahead)).y;
  }
  t.setPositionAndRotation(t.position() + kUp * 1.5f, fromEuler({0.0f, yaw, 0.0f}));
  if (Rigidbody* body = car_->rigidbody()) {
    // Otherwise the tumble would carry on from the new pose.
    body->setVelocity(glm::vec3(0.0f));
    body->setAngularVelocity(glm::vec3(0.0f));
  }
}

void AIRaceCar::onTriggerEnter(Collider& other) {
  if (auto* zone = other.gameObject().getComponent<vehicle::BrakeZone>()) {
    inBrakeZone = true;
    brakeZoneSpeed = zone->targetSpeed;
  }
}

void AIRaceCar::onTriggerExit(Collider& other) {
  if (other.gameObject().getComponent<vehicle::BrakeZone>()) {
    inBrakeZone = false;
    brakeZoneSpeed = 0.0f;
  }
}

}  // namespace engine::racecar
