#pragma once
#include "platform/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// The lap line of a lap mission. Crossing it before the lap is armed is driving the
// wrong way round, which loses the mission.
class FinishLineController : public engine::Behaviour {
 public:
  static inline engine::Ref<FinishLineController> instance;
  bool isValidFinishLineCrossing = false;
  int currentRountLaps = 0;
  engine::Ref<engine::GameObject> cylinder;
  float enterTime = 0.0f;

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;

  void gameOver();
  void IncreamentRoundLaps();
};

}  // namespace game
