#pragma once
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/media/clip_event_receiver.h"

namespace game {

// The crane cut-scene of a dog level, played by the crane's animation clip: the clip
// picks up the crate (SetGoodsParent), lets it go over the vehicle (SetGoodsParentBack)
// and play starts 3 s later, or at once when the player skips.
class CraneAnimation : public engine::Behaviour, public engine::ClipEventReceiver {
 public:
  engine::Ref<engine::Transform> upperPart;
  engine::Ref<engine::Transform> craneArm;
  engine::Ref<engine::Transform> resetUpperPart;
  engine::Ref<engine::Transform> resetCraneArm;
  engine::Ref<engine::GameObject> goods;  // the crate the clip carries
  engine::Ref<engine::GameObject> SkipButton;
  engine::Ref<engine::GameObject> VehicleCamera;
  std::vector<engine::Ref<engine::GameObject>> Playercars;  // by vehicle number - 1
  std::vector<engine::Ref<engine::GameObject>> Goods;       // by the level's goodType
  std::vector<engine::Ref<engine::GameObject>> Camera;      // the three cut-scene cameras
  std::vector<engine::Ref<engine::GameObject>> Buttons;     // HUD buttons hidden meanwhile
  bool GameStarted = false;

  void start() override;
  bool onClipEvent(std::string_view name) override;

  void StartGame();
  void SetGoodsParent();
  void SetGoodsParentBack();
  void ActiveCam();
};

}  // namespace game
