#pragma once
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

// On the dog the player walks to the parked vehicle: its entry volume hands the mission
// over, and ChangeCameras swaps the third-person view for the entry camera.
class DogAnimations : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> cam1;  // the third-person camera, found at start
  engine::Ref<engine::GameObject> cam2;  // the entry camera
  engine::Ref<engine::Animator> doganim;
  // Kept for the scenes; nothing reads them.
  float m_LookAngle = 0.0f;
  glm::quat m_TransformTargetRot{1.0f, 0.0f, 0.0f, 0.0f};
  bool canRotate = true;
  float speed = 0.0f;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;

  void ChangeCameras();
};

}  // namespace game
