#pragma once
#include "platform/core/engine.h"

namespace game {

// Shortens the draw distance of a few scenery layers on its camera.
class LayerCullingScript : public engine::Behaviour {
 public:
  void start() override;
};

}  // namespace game
