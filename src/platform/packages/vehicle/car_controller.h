#pragma once
#include <vector>

#include <utility>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/packages/vehicle/drivetrain.h"
#include "platform/packages/vehicle/vehicle_input.h"

namespace engine {
class AudioSource;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace engine::vehicle {

enum class DriveType { FrontWheels, RearWheels, AllWheels };

// A drivable car on the Rigidbody of its object and the WheelColliders below it. Its
// driver is a VehicleInputSource on the same object when there is one (an AI), otherwise
// the player input fed by the on-screen controls. Every physics step it sets each wheel's
// motor and brake torque, steer angle and sideways stiffness (the handling preset's).
class CarController : public Behaviour {
 public:
  struct Wheel {
    Ref<WheelCollider> collider;
    bool steer = false;
    bool power = false;
    bool handbrake = false;
    Ref<Transform> model;  // the visible wheel, posed every frame
  };

  // Found at start when empty: wheels in front of the centre steer, rear ones take the
  // handbrake, driveType picks the powered ones.
  std::vector<Wheel> wheels;
  DriveType driveType = DriveType::AllWheels;
  Drivetrain drivetrain;
  float maxSpeed = 180.0f;        // km/h, drive is cut above it
  float maxReverseSpeed = 35.0f;  // km/h
  float brakeTorque = 3000.0f;    // newton-metres per wheel at full brake
  float handbrakeTorque = 6000.0f;
  float engineBraking = 60.0f;                // newton-metres per driven wheel off the throttle
  float maxSteerAngle = 35.0f;                // degrees at a standstill
  float highSpeedSteerAngleAtSpeed = 120.0f;  // km/h where the preset's high-speed limit holds
  float airDrag = 0.35f;                      // newtons per (m/s)^2
  float nitroForce = 6000.0f;                 // newtons while nitro burns
  float nitroDuration = 4.0f;                 // seconds of a full tank
  float nitroRefill = 0.1f;                   // tanks per second while not burning
  glm::vec3 centerOfMass{0.0f, 0.45f, 0.0f};  // local; a low centre keeps the car upright
  // Engine sounds: "on" rises with the throttle, "off" plays when coasting.
  Ref<AudioSource> engineSoundOn;
  Ref<AudioSource> engineSoundOff;
  float minEnginePitch = 0.8f;
  float maxEnginePitch = 2.0f;

  // The input the on-screen controls (or a test) give the player's car.
  void setPlayerInput(const VehicleInput& input) { playerInput_ = input; }
  const VehicleInput& playerInput() const { return playerInput_; }

  float speed() const;         // km/h, never negative
  float forwardSpeed() const;  // km/h along the car's heading, negative backwards
  float throttleInput() const { return throttle_; }
  float brakeInput() const { return brake_; }  // 0 ... 1, for brake lights
  float steerInput() const { return steer_; }
  bool reversing() const { return reversing_; }
  float nitroAmount() const { return nitro_; }  // 0 ... 1 of a tank
  bool nitroBurning() const { return nitroBurning_; }
  float engineRPM() const { return drivetrain.rpm(); }
  int gear() const { return drivetrain.gear(); }
  int groundedWheels() const;
  Rigidbody* rigidbody() const;

  void start() override;
  void fixedUpdate() override;
  void update() override;

 private:
  VehicleInput readInput();
  void findWheels();
  void findAxles();
  void updateDirection(const VehicleInput& input, float forwardKmh);
  void steerWheels(float steer, float kmh);
  void driveWheels(float drive, float kmh, float dt);
  void brakeWheels(float brake, float handbrake, float drive);
  void applyPreset();
  void applyAntiRoll();
  void applySteerHelper();
  void applyNitro(bool wanted, float drive, float dt);
  void updateSound();
  void poseWheels();

  Ref<Rigidbody> body_;
  std::vector<std::pair<std::size_t, std::size_t>> axles_;  // left and right wheel of each axle
  VehicleInput playerInput_;
  float throttle_ = 0.0f;
  float brake_ = 0.0f;
  float steer_ = 0.0f;
  bool reversing_ = false;
  float nitro_ = 1.0f;
  bool nitroBurning_ = false;
  float lastYaw_ = 0.0f;
  bool hasLastYaw_ = false;
  int appliedPreset_ = -1;
};

}  // namespace engine::vehicle
