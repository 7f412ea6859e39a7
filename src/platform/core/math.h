#pragma once
// Vector and rotation helpers with the conventions of mainstream engines: Y up,
// Z forward, X right; Euler angles in degrees, applied z first, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

inline constexpr glm::vec3 kUp{0, 1, 0};
inline constexpr glm::vec3 kForward{0, 0, 1};
inline constexpr glm::vec3 kRight{1, 0, 0};

float clamp01(float t);
float lerp(float a, float b, float t);  // t clamped to [0, 1]
glm::vec3 lerp(glm::vec3 a, glm::vec3 b, float t);
float inverseLerp(float a, float b, float value);
float moveTowards(float current, float target, float maxDelta);
glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);
float deltaAngle(float currentDegrees, float targetDegrees);  // shortest signed difference

glm::quat identityRotation();
glm::quat fromEuler(glm::vec3 degrees);
glm::vec3 eulerAngles(glm::quat rotation);  // each in [0, 360)
glm::quat angleAxis(float degrees, glm::vec3 axis);
glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = kUp);
glm::quat rotateTowards(glm::quat from, glm::quat to, float maxDegrees);
// Turns current's direction towards target's by at most maxDegreesDelta and moves its
// length towards target's by at most maxMagnitudeDelta (vector_rotation.cpp).
glm::vec3 rotateTowards(glm::vec3 current, glm::vec3 target, float maxDegreesDelta,
                        float maxMagnitudeDelta);
glm::quat slerp(glm::quat a, glm::quat b, float t);  // t clamped
glm::vec3 slerp(glm::vec3 a, glm::vec3 b, float t);  // direction and length, t clamped
float angle(glm::quat a, glm::quat b);               // degrees
float angle(glm::vec3 from, glm::vec3 to);           // unsigned, degrees
float signedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);

}  // namespace engine
