#pragma once
#include "menus/RecordRef.h"
#include "platform/core/engine.h"

namespace engine {
class Text;
}

namespace game {

// The price pop-up before a vehicle is bought (coins) or upgraded (cash).
class CarUnlockPopupMenu : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> requiredCoins;
  RecordRef playerData;
  bool isUpgrade = false;  // the upgrade pop-up shows the upgrade price

  void onEnable() override;
};

}  // namespace game
