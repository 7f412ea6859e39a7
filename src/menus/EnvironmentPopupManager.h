#pragma once
#include "menus/RecordRef.h"
#include "platform/core/engine.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The environment unlock pop-up: shows the price of the chosen environment.
class EnvironmentPopupManager : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> requiredCoins;
  RecordRef playerData;

  void onEnable() override;
};

}  // namespace game
