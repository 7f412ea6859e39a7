#pragma once
#include "platform/core/engine.h"

namespace engine {
class Image;
class ScrollRect;
}  // namespace engine

namespace game {

// Arrow hints on a horizontal scroll view: each arrow shows while there is more to see
// on its side.
class Scrollview : public engine::Behaviour {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Image> leftArrowOverLay;
  engine::Ref<engine::Image> rightArrowOverLay;

  static constexpr float kLeftEdge = 0.05f;
  static constexpr float kRightEdge = 0.95f;

  void update() override;
};

}  // namespace game
