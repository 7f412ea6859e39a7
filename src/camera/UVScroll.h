#pragma once
#include "platform/core/engine.h"

namespace game {

// Scrolls the texture of this object's own material with game time.
class UVScroll : public engine::Behaviour {
 public:
  float scrollSpeed_X = 0.5f;  // texture widths per second
  float scrollSpeed_Y = 0.5f;

  void update() override;
};

}  // namespace game
