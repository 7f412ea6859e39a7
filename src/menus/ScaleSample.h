#pragma once
#include <vector>

#include "platform/core/engine.h"

namespace game {

// Pops its object in from nothing and brings out its parts half a second later.
class ScaleSample : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Image;
  std::vector<engine::Ref<engine::GameObject>> Images;

  static constexpr float kPopSeconds = 1.0f;
  static constexpr float kPartsDelaySeconds = 0.5f;

  void onEnable() override;
  // Activates Image, then Images in order; unset entries are skipped.
  void Activethis();
};

}  // namespace game
