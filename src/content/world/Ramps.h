#pragma once
#include <string>

#include <glm/glm.hpp>

#include "camera/RampController.h"
#include "camera/SmoothLookAt.h"
#include "content/builders/Pose.h"
#include "content/builders/Triggers.h"
#include "platform/core/engine.h"
#include "world/RampTrigger.h"

namespace game::content {

// A jump ramp rising towards +Z from the set's origin, the trigger at its foot and the
// camera beside it that watches the jump; poses in the set's space.
struct RampDef {
  glm::vec3 deckSize{5.0f, 0.4f, 12.0f};
  float pitch = 12.0f;  // degrees the deck rises
  TriggerDef trigger{.size = {6.0f, 3.0f, 2.0f}, .pose = {.position = {0.0f, 1.5f, -1.5f}}};
  Pose camera{.position = {10.0f, 3.0f, 10.0f}, .euler = {0.0f, -90.0f, 0.0f}};
  float damping = 6.0f;
  bool smooth = true;
};
// Refuses a deck not above 0, a pitch outside 0 to 45 degrees, a bad trigger and a
// damping not above 0.
void check(const RampDef& def);

struct RampRefs {
  engine::Ref<RampController> ramp;
  engine::Ref<RampTrigger> trigger;
  engine::Ref<engine::GameObject> camera;
  engine::Ref<engine::GameObject> deck;
};
// The ramp under parent at pose; its camera is off until the player's body reaches the
// trigger.
RampRefs addRamp(engine::GameObject& parent, std::string name, const Pose& pose,
                 const RampDef& def = {});

}  // namespace game::content
