#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/builders/Pose.h"
#include "platform/core/engine.h"
#include "world/ExplosionController.h"

namespace game::content {

// One piece of the gate that flies when it blows: a box held in place until then.
struct GatePartDef {
  glm::vec3 position{0.0f};  // its centre, in the gate's space
  glm::vec3 size{1.0f};
  float mass = 5.0f;  // light, so the blast throws it far
};

// The finish gate over the lap line: two posts and a beam that the blast throws, the
// banner it takes away and the explosion effect; the blast centres on the gate's origin.
struct FinishGateDef {
  std::vector<GatePartDef> parts{{{-5.0f, 2.5f, 0.0f}, {0.6f, 5.0f, 0.6f}},
                                 {{5.0f, 2.5f, 0.0f}, {0.6f, 5.0f, 0.6f}},
                                 {{0.0f, 5.3f, 0.0f}, {10.6f, 0.6f, 0.6f}}};
  glm::vec3 bannerSize{9.0f, 1.2f, 0.1f};
  Pose banner{.position = {0.0f, 4.3f, 0.0f}};
  Pose particle{.position = {0.0f, 2.0f, 0.0f}};
};
// Refuses a gate without parts, part sizes or masses not above 0 and non-finite values.
void check(const FinishGateDef& def);

struct FinishGateRefs {
  engine::Ref<ExplosionController> explosion;
  std::vector<engine::Ref<engine::GameObject>> parts;
  engine::Ref<engine::GameObject> banner;
  engine::Ref<engine::GameObject> particle;
};
// The gate under parent at pose. The finish line finds its explosion in the scene.
FinishGateRefs addFinishGate(engine::GameObject& parent, std::string name, const Pose& pose,
                             const FinishGateDef& def = {});

}  // namespace game::content
