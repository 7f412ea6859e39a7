// Turning one direction towards another, declared in math.h.
#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/math.h"

namespace engine {

namespace {
constexpr float kTiny = 1e-6f;

// Expects a unit vector. Close to the y axis the cross product with kUp would be nearly zero, so
// kRight takes its place.
glm::vec3 anyPerpendicular(glm::vec3 v) {
  glm::vec3 other = std::abs(v.y) < 0.99f ? kUp : kRight;
  return glm::normalize(glm::cross(v, other));
}
}  // namespace

// Turns the direction and changes the length separately, each by its own limit. With the two
// vectors 90 degrees apart, a delta of 30 turns by 30, while a delta of -120 is held at -90,
// exactly opposite the target.
glm::vec3 rotateTowards(glm::vec3 current, glm::vec3 target, float maxDegreesDelta,
                        float maxMagnitudeDelta) {
  float fromLength = glm::length(current);
  float toLength = glm::length(target);
  if (fromLength < kTiny || toLength < kTiny) {
    return moveTowards(current, target, maxMagnitudeDelta);
  }
  glm::vec3 from = current / fromLength;
  glm::vec3 to = target / toLength;
  // Rounding can push the dot product just past 1, where acos gives NaN.
  float between = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
  float length = moveTowards(fromLength, toLength, maxMagnitudeDelta);
  float turn = glm::radians(maxDegreesDelta);
  if (turn >= between) return to * length;
  // A negative delta turns away, but never past the opposite direction.
  turn = std::max(turn, between - glm::pi<float>());
  glm::vec3 axis = glm::cross(from, to);
  axis = glm::length(axis) < kTiny ? anyPerpendicular(from) : glm::normalize(axis);
  return glm::angleAxis(turn, axis) * from * length;
}

}  // namespace engine
