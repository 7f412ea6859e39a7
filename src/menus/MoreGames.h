#pragma once
#include <string>

#include "platform/core/engine.h"

namespace game {

// The more-games panel: each button opens another game's store page; the banner steps
// aside while the panel is open.
class MoreGames : public engine::Behaviour {
 public:
  void onEnable() override;
  void onDisable() override;

  // The store page of the game with this package id.
  void oNMoreGames(const std::string& URL);
};

}  // namespace game
