#pragma once
#include <cstdint>

#include "menus/RecordRef.h"
#include "platform/core/engine.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The rank-up pop-up: a coin reward and the next rank.
class LevelUpMenuManager : public engine::Behaviour {
 public:
  std::int32_t Reward = 50;
  engine::Ref<engine::Text> requiredCoins;
  engine::Ref<engine::Text> rankText;
  RecordRef playerData;

  void onEnable() override;

  // Bound to the pop-up's button.
  void giveReward();

 private:
  bool rewarded_ = false;  // this showing has paid its reward
};

}  // namespace game
