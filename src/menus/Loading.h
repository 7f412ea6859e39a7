#pragma once
#include <cstdint>

#include "platform/core/engine.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// A loading overlay: fills its bar a step at a time while the scene load runs, and shows
// the medium-rectangle ad or, without one, the game's own panel in its place.
class Loading : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> LoadingImage;
  engine::Ref<engine::GameObject> LoadingCar;
  engine::Ref<engine::Text> text;
  std::int32_t count = 0;
  bool start_ = false;
  engine::Ref<engine::GameObject> CustomNativeAd;

  void onEnable() override;
  void onDisable() override;
  void start() override;

  void increament();

 private:
  engine::Routine step();
};

}  // namespace game
