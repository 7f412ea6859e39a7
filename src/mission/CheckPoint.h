#pragma once
#include "platform/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// One trigger of a mission's route. Passing it reveals the next one and moves the
// revive point to its target; passing the finish point wins the mission.
class CheckPoint : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> nextPoint;
  engine::Ref<engine::GameObject> InnerNextPoint;
  bool isFinishPoint = false;
  bool isStartPoint = false;
  bool isAIFinishPoint = false;
  bool isPickPoint = false;
  engine::Ref<engine::GameObject> target;
  bool isResetPoint = false;
  engine::Ref<engine::GameObject> AIVehicle;
  engine::Ref<engine::GameObject> Playercar;
  engine::Ref<engine::GameObject> pickMesh;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;

  void GameComplete();
  void FreezPlayerVehicle();
  void FreezVehicle();

 private:
  void finish(engine::Collider& other);
  void revealNext();
};

}  // namespace game
