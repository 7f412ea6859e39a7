#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace engine {

class ThirdPersonCharacter;

// The player's hand on the character: the "Horizontal" and "Vertical" axes, taken
// relative to the camera's view (its heading only), become the character's move.
// Disabling it stops the character.
class ThirdPersonUserControl final : public Behaviour {
 public:
  // The view the axes are relative to; the third-person camera's, else the main
  // camera's, when not set.
  Ref<Transform> view;

  void start() override;
  void update() override;
  void onDisable() override;

 private:
  glm::vec3 viewForward() const;

  Ref<ThirdPersonCharacter> character_;
};

}  // namespace engine
