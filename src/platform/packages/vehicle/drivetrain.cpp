/*
 * Models engine speed, gear choice and torque for the car. update must run before wheelTorque in a
 * step, as it sets the rpm, gear and shift timer that the torque is worked out from.
 */
#include "platform/packages/vehicle/drivetrain.h"

#include <algorithm>
#include <cmath>

namespace engine::vehicle {

float Drivetrain::ratio() const {
  if (gear_ < 0) return reverseRatio * finalDrive;
  if (gearRatios.empty()) return finalDrive;
  auto index = static_cast<std::size_t>(std::clamp(gear_, 1, static_cast<int>(gearRatios.size())));
  return gearRatios[index - 1] * finalDrive;
}

void Drivetrain::update(float wheelRPM, float throttle, bool reverse, float dt) {
  if (reverse) {
    gear_ = -1;
  } else if (gear_ < 1) {
    gear_ = 1;
  }
  float fromWheels = std::abs(wheelRPM) * ratio();
  // Full throttle holds the engine at 900 + 0.5 * 5900 = 3850 rpm from a standstill. This floor
  // applies in first gear and reverse only.
  float launch = minRPM + std::clamp(throttle, 0.0f, 1.0f) * 0.5f * (maxRPM - minRPM);
  float target = gear_ <= 1 ? std::max(fromWheels, launch) : fromWheels;
  rpm_ = std::clamp(target, minRPM, maxRPM);
  // The new gear counts at once, but no further shift starts until the timer runs out, and
  // wheelTorque gives nothing meanwhile.
  if (shiftTimer_ > 0.0f) {
    shiftTimer_ -= dt;
    return;
  }
  if (gear_ < 1) return;
  if (rpm_ > shiftUpRPM && gear_ < static_cast<int>(gearRatios.size())) {
    ++gear_;
    shiftTimer_ = shiftTime;
  } else if (rpm_ < shiftDownRPM && gear_ > 1) {
    --gear_;
    shiftTimer_ = shiftTime;
  }
}

float Drivetrain::torqueAt(float rpm) const {
  if (torqueCurve.empty()) return maxTorque;
  if (rpm <= torqueCurve.front().x) return maxTorque * torqueCurve.front().y;
  for (std::size_t i = 1; i < torqueCurve.size(); ++i) {
    glm::vec2 a = torqueCurve[i - 1], b = torqueCurve[i];
    // At 2200 rpm, halfway between (900, 0.6) and (3500, 1.0), the share is 0.8.
    if (rpm <= b.x)
      return maxTorque * (a.y + (b.y - a.y) * (rpm - a.x) / std::max(b.x - a.x, 1.0f));
  }
  return maxTorque * torqueCurve.back().y;
}

float Drivetrain::wheelTorque(float throttle) const {
  if (shifting() || rpm_ >= maxRPM) return 0.0f;
  float torque = torqueAt(rpm_) * std::clamp(throttle, 0.0f, 1.0f) * ratio() * efficiency;
  return gear_ < 0 ? -torque : torque;
}

}  // namespace engine::vehicle
