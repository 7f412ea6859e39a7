/*
 * Scalar, vector and quaternion helpers that take and return angles in degrees. The lerp and slerp
 * functions pass t through clamp01(), so a value outside [0, 1] stops at an end. Cosines are
 * limited to at most 1 in size before acos, since rounding could otherwise push them out of its
 * domain and give NaN.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kEpsilon = 1e-6f;

// Brings an angle into [0, 360): -90 becomes 270 and 725 becomes 5.
float wrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // A tiny negative such as -1e-9 rounds to exactly 360 in the addition above, so it is mapped to
  // 0.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

glm::vec3 lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * clamp01(t); }

float inverseLerp(float a, float b, float value) {
  return a == b ? 0.0f : clamp01((value - a) / (b - a));
}

float moveTowards(float current, float target, float maxDelta) {
  // Returning target itself prevents overshoot: with maxDelta 3, going from 9 to 10 gives 10,
  // while going from 0 to 10 gives 3.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}

glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
  glm::vec3 delta = target - current;
  float distance = glm::length(delta);
  if (distance <= maxDelta || distance < kEpsilon) return target;
  return current + delta / distance * maxDelta;
}

float deltaAngle(float currentDegrees, float targetDegrees) {
  // Leaves the difference within one turn either way, so one correction is enough: from 350 to 10
  // gives -340, then 20.
  float delta = std::fmod(targetDegrees - currentDegrees, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return delta;
}

glm::quat identityRotation() { return glm::quat(1, 0, 0, 0); }

glm::quat angleAxis(float degrees, glm::vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat fromEuler(glm::vec3 degrees) {
  return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) * angleAxis(degrees.z, kForward);
}

glm::vec3 eulerAngles(glm::quat rotation) {
  // Rotation matrix R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // For this rotation order m[2][1] is -sin x; rounding can carry it just past 1, where asin gives
  // NaN.
  float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  // The limit is a pitch of about 89.2 degrees; beyond it cos x, a factor of both atan2 arguments
  // for y and z, is nearly 0.
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // gimbal lock: fold roll into yaw
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

glm::quat lookRotation(glm::vec3 forward, glm::vec3 up) {
  if (glm::length(forward) < kEpsilon) return identityRotation();
  glm::vec3 f = glm::normalize(forward);
  glm::vec3 r = glm::cross(up, f);
  // An up parallel to forward yields no right vector, so another axis stands in: kForward when f
  // is itself nearly vertical, otherwise kUp.
  if (glm::length(r) < kEpsilon) r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kForward, f);
  r = glm::normalize(r);
  glm::vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::quat slerp(glm::quat a, glm::quat b, float t) {
  return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

float angle(glm::quat a, glm::quat b) {
  // q and -q are the same rotation, hence abs: a dot product of -1 gives 0 degrees instead of 360.
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return glm::degrees(2.0f * std::acos(d));
}

glm::quat rotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
  float total = angle(from, to);
  if (total < kEpsilon) return to;
  // Turns by the allowed share of the whole angle: 30 degrees out of 90 gives t = 1/3.
  return glm::normalize(glm::slerp(from, to, std::min(1.0f, maxDegrees / total)));
}

glm::vec3 slerp(glm::vec3 a, glm::vec3 b, float t) {
  t = clamp01(t);
  float lenA = glm::length(a), lenB = glm::length(b);
  if (lenA < kEpsilon || lenB < kEpsilon) return lerp(a, b, t);
  glm::vec3 dirA = a / lenA, dirB = b / lenB;
  float cosTheta = std::clamp(glm::dot(dirA, dirB), -1.0f, 1.0f);
  float theta = std::acos(cosTheta);
  float length = lenA + (lenB - lenA) * t;
  if (theta < kEpsilon) return glm::normalize(lerp(dirA, dirB, t)) * length;
  glm::vec3 axis = glm::cross(dirA, dirB);
  if (glm::length(axis) < kEpsilon) {  // opposite: turn about any perpendicular
    axis = glm::cross(dirA, std::abs(dirA.y) < 0.99f ? kUp : kRight);
  }
  glm::vec3 dir = glm::angleAxis(theta * t, glm::normalize(axis)) * dirA;
  return dir * length;
}

float angle(glm::vec3 from, glm::vec3 to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < kEpsilon) return 0.0f;
  return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)));
}

float signedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
  float unsignedAngle = angle(from, to);
  // The sign follows the cross product's side of axis: from kForward to kRight about kUp is +90.
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -unsignedAngle : unsignedAngle;
}

}  // namespace engine
