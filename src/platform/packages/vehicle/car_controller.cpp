/*
 * Drives a car from one VehicleInput per physics step. fixedUpdate picks the input, settles the
 * direction of travel, then passes throttle, brake and steer to the steps that set the wheel
 * colliders and push the body. The per-frame update reads the resulting state for engine sound and
 * wheel models. Road speed goes into the drivetrain and its torque comes back to the powered
 * wheels, while the current handling preset shapes steering, slip control, grip and stability. The
 * steps that push the body rely on fixedUpdate's check of body_, and axles_ holds indices into
 * wheels, so reordering that list makes them stale.
 */
#include "platform/packages/vehicle/car_controller.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/engine.h"
#include "platform/media/audio_source.h"
#include "platform/packages/vehicle/vehicle_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace engine::vehicle {

namespace {
constexpr float kMsToKmh = 3.6f;
constexpr float kStoppedKmh = 3.0f;
// Shared by traction control and the anti-lock brakes.
constexpr float kSlipLimit = 0.3f;
}  // namespace

void CarController::start() {
  body_ = gameObject().getComponent<Rigidbody>();
  if (!body_) {
    Debug::logError("CarController on '" + gameObject().path() + "' has no Rigidbody");
    setEnabled(false);
    return;
  }
  body_->setCenterOfMass(centerOfMass);
  if (wheels.empty()) findWheels();
  // Runs after the wheel list is final, whether given or found, because it stores positions in
  // that list.
  findAxles();
  applyPreset();
}

void CarController::findWheels() {
  for (WheelCollider* collider : gameObject().getComponentsInChildren<WheelCollider>()) {
    // Measured in the car's own space, so the result does not depend on where the car stands or
    // faces. A wheel exactly at z 0 counts as rear.
    bool front = transform().inverseTransformPoint(collider->transform().position()).z > 0.0f;
    Wheel wheel;
    wheel.collider = collider;
    wheel.steer = front;
    wheel.handbrake = !front;
    wheel.power =
        driveType == DriveType::AllWheels || (driveType == DriveType::FrontWheels) == front;
    wheels.push_back(wheel);
  }
}

void CarController::findAxles() {
  // Anti-roll works across the leftmost and rightmost wheel of the front and of the rear.
  axles_.clear();
  for (bool front : {true, false}) {
    // The list's size stands for "none found". Both x limits start at 0, so a wheel counts only
    // when it is off the centre line, and an axle without a wheel on each side is left out. The
    // wheels from buildCar give the pairs (0, 1) and (2, 3).
    std::size_t left = wheels.size(), right = wheels.size();
    float leftX = 0.0f, rightX = 0.0f;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
      WheelCollider* w = wheels[i].collider.get();
      if (!w) continue;
      glm::vec3 local = transform().inverseTransformPoint(w->transform().position());
      if ((local.z > 0.0f) != front) continue;
      if (local.x < leftX) left = i, leftX = local.x;
      if (local.x > rightX) right = i, rightX = local.x;
    }
    if (left < wheels.size() && right < wheels.size()) axles_.emplace_back(left, right);
  }
}

Rigidbody* CarController::rigidbody() const { return body_.get(); }

float CarController::speed() const {
  return body_ ? glm::length(body_->velocity()) * kMsToKmh : 0.0f;
}

float CarController::forwardSpeed() const {
  return body_ ? glm::dot(body_->velocity(), transform().forward()) * kMsToKmh : 0.0f;
}

int CarController::groundedWheels() const {
  int count = 0;
  for (const Wheel& w : wheels) {
    if (w.collider && w.collider->isGrounded()) ++count;
  }
  return count;
}

// The first input source among the components decides, even when it is disabled: the car then gets
// a full handbrake instead of falling back to the player. The player's input is used only when
// there is no source at all.
VehicleInput CarController::readInput() {
  for (const auto& component : gameObject().components()) {
    auto* source = dynamic_cast<VehicleInputSource*>(component.get());
    if (!source) continue;
    // Reported before the input is read, so the source can answer with this step's speed in hand.
    source->reportSpeed(speed());
    if (component->isActiveAndEnabled()) return source->vehicleInput();
    VehicleInput parked;
    parked.handbrake = 1.0f;
    return parked;
  }
  return playerInput_;
}

void CarController::fixedUpdate() {
  if (!body_) return;
  float dt = Time::deltaTime();
  // The preset may change while driving. Angular drag is the one value stored on the body, so it
  // is reapplied here; the others are read from the preset at each use.
  if (appliedPreset_ != VehicleSettings::current().behaviorIndex()) applyPreset();
  VehicleInput in = readInput();
  float kmh = speed();
  // Must come before the pedals are read, since reversing_ decides which pedal is which.
  updateDirection(in, forwardSpeed());
  // Backing up on the brake pedal swaps the pedals' roles until the car stops again.
  bool swapped = reversing_ && !in.reverse;
  // Reversing by the brake pedal with brake 1 and throttle 0 gives throttle_ 1 and brake_ 0. With
  // the reverse gear chosen, the pedals keep their own roles.
  throttle_ = std::clamp(swapped ? in.brake : in.throttle, 0.0f, 1.0f);
  brake_ = std::clamp(swapped ? in.throttle : in.brake, 0.0f, 1.0f);
  steer_ = std::clamp(in.steer, -1.0f, 1.0f);
  steerWheels(steer_, kmh);
  driveWheels(throttle_, kmh, dt);
  brakeWheels(brake_, std::clamp(in.handbrake, 0.0f, 1.0f), throttle_);
  applyAntiRoll();
  applySteerHelper();
  applyNitro(in.nitro, throttle_, dt);
  glm::vec3 v = body_->velocity();
  // Drag grows with the square of the speed: at 50 m/s it is 2500 * 0.35 = 875 newtons against the
  // motion.
  body_->addForce(-v * glm::length(v) * airDrag);
}

void CarController::updateDirection(const VehicleInput& in, float forwardKmh) {
  if (in.reverse) {
    reversing_ = true;
    return;
  }
  bool stopped = std::abs(forwardKmh) < kStoppedKmh;
  // The car has to be almost still first, so braking from speed does not turn into reversing while
  // it still rolls.
  if (!reversing_ && stopped && in.brake > 0.1f && in.throttle < 0.1f) {
    reversing_ = true;
  } else if (reversing_ && in.throttle > 0.1f && in.brake < 0.1f &&
             (stopped || forwardKmh > 0.0f)) {
    // Throttle alone leaves reverse, once the car has nearly stopped or already rolls forwards.
    // Until then, with the reverse gear off, that pedal works as the brake.
    reversing_ = false;
  }
}

void CarController::steerWheels(float steer, float kmh) {
  const HandlingPreset& preset = VehicleSettings::current().behavior();
  // Steering narrows with speed. With a preset limit of 10 degrees, 60 km/h is half of 120, so the
  // limit is halfway from 35 to 10, or 22.5 degrees. The inner minimum keeps a preset from
  // widening the car's own lock.
  float share = std::clamp(kmh / std::max(highSpeedSteerAngleAtSpeed, 1.0f), 0.0f, 1.0f);
  float limit = lerp(maxSteerAngle, std::min(preset.highSpeedSteerAngle, maxSteerAngle), share);
  for (Wheel& w : wheels) {
    if (w.steer && w.collider) w.collider->steerAngle = steer * limit;
  }
}

void CarController::driveWheels(float drive, float kmh, float dt) {
  int powered = 0;
  float radius = 0.0f;
  for (const Wheel& w : wheels) {
    if (w.power && w.collider) {
      ++powered;
      radius += w.collider->radius;
    }
  }
  // Without a powered wheel there is no radius to average and nothing to split the torque over.
  if (powered == 0) return;
  // The engine follows the road speed, so a spinning wheel does not make the box shift.
  radius = std::max(radius / static_cast<float>(powered), 0.05f);
  // Speed over wheel circumference, per minute: 36 km/h is 10 m/s, and a 0.36 m wheel covers about
  // 2.26 m a turn, so it makes about 265 rpm.
  float wheelRPM = forwardSpeed() / kMsToKmh / (glm::two_pi<float>() * radius) * 60.0f;
  drivetrain.update(wheelRPM, drive, reversing_, dt);
  float limit = reversing_ ? maxReverseSpeed : maxSpeed;
  // Asked after the update, so the torque belongs to this step's gear and engine speed. It is
  // shared equally, and cut at the speed limit of the current direction.
  float torque = kmh < limit ? drivetrain.wheelTorque(drive) / static_cast<float>(powered) : 0.0f;
  bool tractionControl = VehicleSettings::current().behavior().tractionControl;
  for (Wheel& w : wheels) {
    if (!w.collider) continue;
    float t = w.power ? torque : 0.0f;
    WheelHit hit;
    // Slip against the drive's direction means the wheel spins faster than the ground.
    if (tractionControl && t != 0.0f && w.collider->getGroundHit(hit) &&
        hit.forwardSlip * (t > 0.0f ? 1.0f : -1.0f) < -kSlipLimit) {
      t *= 0.3f;
    }
    w.collider->motorTorque = t;
  }
}

void CarController::brakeWheels(float brake, float handbrake, float drive) {
  const HandlingPreset& preset = VehicleSettings::current().behavior();
  for (Wheel& w : wheels) {
    WheelCollider* collider = w.collider.get();
    if (!collider) continue;
    // Built up from zero each step, so nothing is left over from the last one. Anti-lock halves
    // the pedal's share alone, because engine braking and handbrake are added after it: 3000 on a
    // slipping wheel becomes 1500, plus 60 off the throttle.
    float torque = brake * brakeTorque;
    WheelHit hit;
    if (preset.antiLockBrakes && torque > 0.0f && collider->getGroundHit(hit) &&
        std::abs(hit.forwardSlip) > kSlipLimit) {
      torque *= 0.5f;
    }
    if (w.power && drive < 0.05f) torque += engineBraking;
    if (w.handbrake) torque += handbrake * handbrakeTorque;
    collider->brakeTorque = torque;
    // The handbrake lets the rear slide out; the preset sets the rear's grip.
    float grip = w.handbrake ? preset.rearGrip * (1.0f - 0.5f * handbrake) : 1.0f;
    // Rear here means a wheel with the handbrake flag. A rearGrip of 0.6 falls to 0.3 at full
    // handbrake.
    collider->sidewaysStiffness = grip;
  }
}

void CarController::applyPreset() {
  appliedPreset_ = VehicleSettings::current().behaviorIndex();
  if (body_) body_->setAngularDrag(VehicleSettings::current().behavior().angularDrag);
}

void CarController::applyAntiRoll() {
  float stiffness = VehicleSettings::current().behavior().antiRoll;
  for (auto [l, r] : axles_) {
    WheelCollider* left = wheels[l].collider.get();
    WheelCollider* right = wheels[r].collider.get();
    if (!left || !right) continue;
    // Positive when the left side is squeezed more. It lifts that side and presses the other down:
    // a difference of 0.2 at stiffness 6000 gives 1200 newtons each way. A wheel off the ground
    // adds no force.
    float force = (left->compression() - right->compression()) * stiffness;
    if (left->isGrounded()) {
      body_->addForceAtPosition(left->transform().up() * force, left->transform().position());
    }
    if (right->isGrounded()) {
      body_->addForceAtPosition(right->transform().up() * -force, right->transform().position());
    }
  }
}

void CarController::applySteerHelper() {
  // Turns the velocity with the car's heading, so the car goes where it points.
  float yaw = transform().eulerAngles().y;
  float helper = VehicleSettings::current().behavior().steerHelper;
  // The first step just records the yaw, as there is nothing to compare it with. Turns of 10
  // degrees or more in one step are left out, so a sudden change of heading does not swing the
  // velocity. A 2 degree turn with helper 0.4 rotates it by 0.8.
  if (hasLastYaw_ && groundedWheels() >= 2) {
    float turn = deltaAngle(lastYaw_, yaw);
    if (std::abs(turn) < 10.0f)
      body_->setVelocity(angleAxis(turn * helper, kUp) * body_->velocity());
  }
  // Stored even when no help was given, so turning done in the air is not made up for on landing.
  lastYaw_ = yaw;
  hasLastYaw_ = true;
}

void CarController::applyNitro(bool wanted, float drive, float dt) {
  nitroBurning_ = wanted && nitro_ > 0.0f && drive > 0.1f && !reversing_;
  if (nitroBurning_) {
    body_->addRelativeForce({0.0f, 0.0f, nitroForce});
    // A step of 0.02 s with a 4 s tank uses 0.005, so a full tank lasts 200 steps. The lower bound
    // on the duration prevents a division by zero.
    nitro_ = std::max(0.0f, nitro_ - dt / std::max(nitroDuration, 0.01f));
  } else {
    nitro_ = std::min(1.0f, nitro_ + nitroRefill * dt);
  }
}

void CarController::update() {
  updateSound();
  poseWheels();
}

void CarController::updateSound() {
  VehicleSettings& settings = VehicleSettings::current();
  // With no missionOver callback set, the mission counts as still running.
  bool over = settings.missionOver && settings.missionOver();
  const Drivetrain& d = drivetrain;
  float rpmShare =
      std::clamp((d.rpm() - d.minRPM) / std::max(d.maxRPM - d.minRPM, 1.0f), 0.0f, 1.0f);
  float pitch = lerp(minEnginePitch, maxEnginePitch, rpmShare);
  // The two sounds cross-fade with the throttle: "on" goes from 0.35 to 1 while "off" goes from
  // 0.6 to 0.
  std::pair<AudioSource*, float> sources[] = {
      {engineSoundOn.get(), 0.35f + 0.65f * throttle_},
      {engineSoundOff.get(), 0.6f * (1.0f - throttle_)},
  };
  for (auto [source, volume] : sources) {
    if (!source) continue;
    if (over) {
      source->stop();  // the mission is over: silent, every time the sound is updated
      continue;
    }
    if (!source->isActiveAndEnabled()) continue;
    // Started only when silent, so the loop is not restarted every frame.
    if (!source->isPlaying()) {
      source->setLoop(true);
      source->play();
    }
    source->setPitch(pitch);
    source->setVolume(volume);
  }
}

void CarController::poseWheels() {
  for (Wheel& w : wheels) {
    Transform* model = w.model.get();
    WheelCollider* collider = w.collider.get();
    if (!model || !collider) continue;
    glm::vec3 position;
    glm::quat rotation;
    collider->getWorldPose(position, rotation);
    model->setPositionAndRotation(position, rotation);
  }
}

}  // namespace engine::vehicle
