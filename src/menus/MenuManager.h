#pragma once
#include "platform/core/engine.h"

namespace game {

// An early two-track menu: the back key quits, its buttons load the race tracks.
class MenuManager : public engine::Behaviour {
 public:
  void update() override;

  void playCarScene();
  void playBikeScene();
};

}  // namespace game
