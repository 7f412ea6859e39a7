#pragma once
#include <glm/vec3.hpp>

namespace engine {

enum class CameraShakeState { FadingIn, FadingOut, Inactive };

// One shake: noise of a given strength (magnitude) and speed (roughness) that fades in,
// then straight out again. Its offset per axis stays within magnitude × fade.
class CameraShakeInstance {
 public:
  CameraShakeInstance(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds,
                      glm::vec3 noiseSeed);

  float magnitude;
  float roughness;
  glm::vec3 positionInfluence{0.15f};  // units per unit of shake
  glm::vec3 rotationInfluence{1.0f};   // degrees per unit of shake

  CameraShakeState state() const;
  bool isShaking() const { return state() != CameraShakeState::Inactive; }
  float currentFade() const { return fade_; }  // 0 to 1
  // Fades out from where it is over the given time, cutting the shake short.
  void startFadeOut(float seconds);

  // Advances dt seconds; this moment's shake, each axis in [-magnitude, magnitude] × fade.
  glm::vec3 tick(float dt);

 private:
  float fadeInSeconds_;
  float fadeOutSeconds_;
  float fade_;
  bool fadingIn_;
  float noiseTime_ = 0;
  glm::vec3 seed_;
};

}  // namespace engine
