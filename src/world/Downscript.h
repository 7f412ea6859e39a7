#pragma once
#include "platform/core/engine.h"

namespace engine {
class Collider;
class Text;
}  // namespace engine

namespace game {

// A position label: the position marker leaving this volume shows second place.
class Downscript : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;

  void onTriggerExit(engine::Collider& other) override;
};

}  // namespace game
