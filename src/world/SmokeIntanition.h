#pragma once
#include <vector>

#include "platform/core/engine.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class WheelCollider;
}  // namespace engine

namespace game {

// Wheel smoke and a skid sound each time the vehicle appears: a smoke emitter sits on
// every wheel from the start, and all of them puff for 1.2 s whenever it is enabled.
class SmokeIntanition : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::WheelCollider>> allWheelColliders;
  engine::Ref<engine::AudioSource> audioSkidMarks;
  engine::Prefab wheelSmoke;  // an object with a ParticleSystem
  std::vector<engine::Ref<engine::ParticleSystem>> wheelParticles;  // in wheel order

  void awake() override;
  void onEnable() override;
  void fixedUpdate() override;

  void DisableSmoke();
  void disaleSkidSound();

 private:
  void setSmoking(bool on);
};

}  // namespace game
