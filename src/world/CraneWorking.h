#pragma once
#include <vector>

#include "platform/core/engine.h"

namespace engine {
class Button;
}

namespace game {

// The crane cut-scene of a dog level with a working crane: it sets the scene up, and
// GameStarts (the crane's end, or the skip button) puts it away and lets play start.
class CraneWorking : public engine::Behaviour {
 public:
  static inline engine::Ref<CraneWorking> instance;         // the crane of the current mission
  std::vector<engine::Ref<engine::GameObject>> Playercars;  // by vehicle number - 1
  engine::Ref<engine::GameObject> Goods;                    // child goodType is the level's crate
  engine::Ref<engine::GameObject> Crane;                    // carries Cranework
  engine::Ref<engine::GameObject> SkipButton;
  engine::Ref<engine::GameObject> DummyCrane;  // the still crane left afterwards
  engine::Ref<engine::GameObject> VehicleCamera;
  std::vector<engine::Ref<engine::GameObject>> Camera;  // the three cut-scene cameras
  std::vector<engine::Ref<engine::Button>> Deative;     // HUD buttons held meanwhile
  bool StartGame = false;                               // kept for the scenes

  void start() override;

  void GameStarts();
  void ActiveCam();

 private:
  void setButtonsInteractable(bool interactable);
};

}  // namespace game
