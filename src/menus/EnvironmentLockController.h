#pragma once
#include <cstdint>

#include "platform/core/engine.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// One environment button's price and lock badge.
class EnvironmentLockController : public engine::Behaviour {
 public:
  std::int32_t EnvironmentId = 0;
  engine::Ref<engine::GameObject> lockOverLay;
  engine::Ref<engine::Text> priceText;

  void onEnable() override;
};

}  // namespace game
