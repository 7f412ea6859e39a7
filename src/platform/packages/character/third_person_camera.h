#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace engine {

// Follows its target after the frame's updates, on a leash: it eases towards the spot
// `distance` away on the side it already is, `height` above, looking at the target. It
// starts at the target's back.
class ThirdPersonCamera final : public Behaviour {
 public:
  Ref<Transform> target;
  float distance = 4.0f;    // behind the target
  float height = 2.0f;      // above the target
  float lookHeight = 0.5f;  // the point looked at, above the target's origin
  float followRate = 5.0f;  // per second; higher catches up faster

  void start() override;
  void lateUpdate() override;

  // Jumps straight to the spot at the target's back.
  void snap();

 private:
  glm::vec3 followSpot(glm::vec3 from) const;
};

}  // namespace engine
