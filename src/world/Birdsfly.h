#pragma once
#include "platform/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// Startles the birds: the flocks take off once they see the fly flag. Acts once.
class Birdsfly : public engine::Behaviour {
 public:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
