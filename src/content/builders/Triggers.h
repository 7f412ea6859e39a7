#pragma once
#include <string>

#include <glm/glm.hpp>

#include "content/builders/Pose.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"

namespace game::content {

// A box that reports what enters it instead of colliding. The tag and layer are its
// object's; the pose is in the parent's space.
struct TriggerDef {
  std::string tag = "Untagged";
  int layer = 0;
  glm::vec3 size{1.0f};
  glm::vec3 center{0.0f};
  Pose pose{};
};

// Refuses an empty tag, a layer outside 0 to 31, a size not above 0 and non-finite values.
void check(const TriggerDef& def);

// A trigger volume under parent; its behaviours go on the collider's object.
engine::BoxCollider& addTrigger(engine::GameObject& parent, std::string name,
                                const TriggerDef& def);

}  // namespace game::content
