#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// A coin on the road: the player's vehicle picks it up for 5 gold. It rises, hides and
// goes back to its place; in free driving it comes back 5 s later.
class CoinCollector : public engine::Behaviour {
 public:
  glm::vec3 startingPos{0.0f};
  glm::quat startingRot{1.0f, 0.0f, 0.0f, 0.0f};
  bool picked = false;

  void onEnable() override;
  void onTriggerEnter(engine::Collider& other) override;

  void stopAnim();
  void Reactivate();
};

}  // namespace game
