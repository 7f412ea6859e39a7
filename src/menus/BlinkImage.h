#pragma once
#include "platform/core/engine.h"

namespace engine {
class Image;
}

namespace game {

// Blinks an image while its object is active.
class BlinkImage : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> flashingText;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
