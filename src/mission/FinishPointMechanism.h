#pragma once
#include "platform/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// The two triggers of a lap: the arming trigger somewhere on the lap, and the lap line
// that counts laps for the player and the opponents.
class FinishPointMechanism : public engine::Behaviour {
 public:
  bool isfinishLineCorectChecker = false;
  engine::Ref<engine::GameObject> hurdle;

  void onTriggerEnter(engine::Collider& other) override;

 private:
  void playerCrossed();
  void opponentCrossed(engine::Collider& other);
};

}  // namespace game
