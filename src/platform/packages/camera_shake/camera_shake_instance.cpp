/*
 * Turns smooth noise into a three-axis offset scaled by a fade level. Each tick moves the fade
 * first, then the noise position, then samples one noise row per axis. The state is derived from
 * fade_ and fadingIn_, so a shake is over once it is not fading in and its fade is 0.
 */
#include "platform/packages/camera_shake/camera_shake_instance.h"

#include <algorithm>

#include "platform/packages/camera_shake/perlin_noise.h"

namespace engine {

CameraShakeInstance::CameraShakeInstance(float magnitudeOfShake, float roughnessOfShake,
                                         float fadeInSeconds, float fadeOutSeconds,
                                         glm::vec3 noiseSeed)
    : magnitude(magnitudeOfShake),
      roughness(roughnessOfShake),
      fadeInSeconds_(std::max(fadeInSeconds, 0.0f)),
      fadeOutSeconds_(std::max(fadeOutSeconds, 0.0f)),
      fade_(fadeInSeconds > 0 ? 0.0f : 1.0f),
      fadingIn_(fadeInSeconds > 0),
      seed_(noiseSeed) {}

CameraShakeState CameraShakeInstance::state() const {
  if (fadingIn_) return CameraShakeState::FadingIn;
  return fade_ > 0 ? CameraShakeState::FadingOut : CameraShakeState::Inactive;
}

void CameraShakeInstance::startFadeOut(float seconds) {
  fadingIn_ = false;
  // The time is for a full fade: from 0.5 with 2 seconds given, 0 is reached after 1.
  fadeOutSeconds_ = std::max(seconds, 0.0f);
  if (fadeOutSeconds_ == 0) fade_ = 0;
}

glm::vec3 CameraShakeInstance::tick(float dt) {
  if (dt > 0) {
    if (fadingIn_) {
      fade_ = std::min(1.0f, fade_ + dt / fadeInSeconds_);
      fadingIn_ = fade_ < 1.0f;
    } else if (fade_ > 0) {
      fade_ = fadeOutSeconds_ > 0 ? std::max(0.0f, fade_ - dt / fadeOutSeconds_) : 0.0f;
    }
    noiseTime_ += dt * roughness;
  }
  // Noise in [0, 1] becomes [-1, 1], so 0.75 gives 0.5.
  auto axis = [&](float seed) { return (perlinNoise(noiseTime_, seed) - 0.5f) * 2.0f; };
  return glm::vec3(axis(seed_.x), axis(seed_.y), axis(seed_.z)) * magnitude * fade_;
}

}  // namespace engine
