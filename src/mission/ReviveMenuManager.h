#pragma once
#include "platform/core/engine.h"

namespace game {

// The revive offer after a lost mission: the game stands practically still and silent
// until the player watches the video or declines.
class ReviveMenuManager : public engine::Behaviour {
 public:
  void onEnable() override;

  // Bound to the panel's buttons.
  void YesRevive();
  void NoRevive();
};

}  // namespace game
