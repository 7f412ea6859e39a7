#pragma once
#include "platform/core/engine.h"

namespace engine {
class AudioSource;
}

namespace game {

// The route's shared state: where a revived vehicle goes back to, and which checkpoint
// the direction arrow points at.
class CheckPointController : public engine::Behaviour {
 public:
  static inline engine::Ref<CheckPointController> instance;
  engine::Ref<engine::GameObject> targetCheckPoint;
  engine::Ref<engine::AudioSource> pickAudioSource;
  engine::Ref<engine::GameObject> resetPoint;

  void awake() override;

  void PlayPickSound();
  void setResetPoint(engine::GameObject* go);
};

}  // namespace game
