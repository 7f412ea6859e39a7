#pragma once
#include "platform/core/engine.h"

namespace engine {
class Text;
}

namespace game {

// Blinks a label while its object is active.
class BlinkText : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> flashingText;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
