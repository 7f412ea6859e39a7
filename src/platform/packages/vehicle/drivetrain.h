#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine::vehicle {

// An engine with a torque curve behind an automatic gearbox.
class Drivetrain {
 public:
  float maxTorque = 420.0f;  // newton-metres at the top of the curve
  float minRPM = 900.0f;
  float maxRPM = 6800.0f;  // the limiter cuts the drive here
  // (rpm, share of maxTorque), by rising rpm; linear between points, flat beyond the ends.
  std::vector<glm::vec2> torqueCurve{{900, 0.6f}, {3500, 1.0f}, {5500, 0.95f}, {6800, 0.7f}};
  std::vector<float> gearRatios{3.4f, 2.2f, 1.55f, 1.15f, 0.92f, 0.76f};
  float reverseRatio = 3.2f;
  float finalDrive = 3.9f;
  float efficiency = 0.9f;
  float shiftUpRPM = 6000.0f;
  float shiftDownRPM = 2600.0f;
  float shiftTime = 0.25f;  // seconds without drive while changing gear

  // Follows the driven wheels; at low speed the clutch slips and the engine revs with the
  // throttle.
  void update(float wheelRPM, float throttle, bool reverse, float dt);
  // Total torque at the driven wheels for the throttle, negative in reverse.
  float wheelTorque(float throttle) const;
  float torqueAt(float rpm) const;

  float rpm() const { return rpm_; }
  int gear() const { return gear_; }  // -1 reverse, 1 ... gearRatios.size() forward
  bool shifting() const { return shiftTimer_ > 0.0f; }

 private:
  float ratio() const;

  float rpm_ = 900.0f;
  int gear_ = 1;
  float shiftTimer_ = 0.0f;
};

}  // namespace engine::vehicle
