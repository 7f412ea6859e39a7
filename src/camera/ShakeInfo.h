#pragma once
#include <glm/vec3.hpp>

#include "camera/ValueMovementType.h"
#include "platform/core/animation_curve.h"
#include "platform/core/engine.h"
#include "platform/media/camera.h"

namespace Tolvane::CameraShake {

// One named shake profile: how a shake moves and turns the camera over its lifetime.
// The profile's name is its object's name; it sits on a child of the ShakeManager.
class ShakeInfo : public engine::Behaviour {
 public:
  glm::vec3 SourcePosition{0.0f};
  engine::Ref<engine::Camera> Cam;  // set by the manager
  bool IsPositionBased = false;
  float ShakeMaxDistance = 80.0f;
  engine::AnimationCurve ShakeDistanceWeight{{0, 0}, {1, 1}};  // at (max - distance) / max
  float PositionBasedInflunceFactor = 1.0f;
  float ShakeDuration = 1.0f;
  float ShakeSampleTimeDistanceMin = 0.1f;
  float ShakeSampleTimeDistanceMax = 0.2f;
  ValueMovementType ValueMovementTypePos = ValueMovementType::LerpType;
  engine::AnimationCurve ShakeSpeed{{0, 1}, {1, 1}};
  engine::AnimationCurve ShakeRange{{0, 1}, {1, 1}};
  engine::AnimationCurve ShakeRangeWeightX{{0, 0}, {1, 1}};
  engine::AnimationCurve ShakeRangeWeightY{{0, 0}, {1, 1}};
  engine::AnimationCurve ShakeRangeWeightZ{{0, 0}, {1, 1}};
  engine::AnimationCurve XDirectionOverTime{{0, 1}, {1, 1}};
  engine::AnimationCurve YDirectionOverTime{{0, 1}, {1, 1}};
  engine::AnimationCurve ZDirectionOverTime{{0, 1}, {1, 1}};
  ValueMovementType ValueMovementTypeRot = ValueMovementType::LerpType;
  float RotationSpeed = 10.0f;
  glm::vec3 MinRotation{2.0f};  // degrees per axis
  glm::vec3 MaxRotation{4.0f};
  engine::AnimationCurve ShakeRotationWeightX{{0, 0}, {1, 1}};  // at angle / 360
  engine::AnimationCurve ShakeRotationWeightY{{0, 0}, {1, 1}};
  engine::AnimationCurve ShakeRotationWeightZ{{0, 0}, {1, 1}};
  engine::AnimationCurve XRotationOverTime{{0, 1}, {1, 1}};
  engine::AnimationCurve YRotationOverTime{{0, 1}, {1, 1}};
  engine::AnimationCurve ZRotationOverTime{{0, 1}, {1, 1}};
};

}  // namespace Tolvane::CameraShake
