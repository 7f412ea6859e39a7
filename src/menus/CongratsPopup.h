#pragma once
#include <cstdint>

#include "menus/RecordRef.h"
#include "platform/core/engine.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The reward of a watched video: free coins.
class CongratsPopup : public engine::Behaviour {
 public:
  std::int32_t Reward = 50;
  engine::Ref<engine::Text> requiredCoins;
  RecordRef playerData;
  float Currentamount = 0.0f;

  void onEnable() override;

  // Bound to the pop-up's button.
  void giveReward();

 private:
  bool rewarded_ = false;  // this showing has paid its reward
};

}  // namespace game
