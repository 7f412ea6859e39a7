#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/builders/Pose.h"
#include "content/builders/Triggers.h"
#include "platform/core/engine.h"
#include "world/Landslider.h"
#include "world/WaterScripts.h"

namespace game::content {

// Deep water: a volume whose top is the water's surface at the pose.
struct WaterDef {
  glm::vec3 size{20.0f, 3.0f, 20.0f};
};
// Refuses a size not above 0.
void check(const WaterDef& def);
WaterScripts& addWater(engine::GameObject& parent, std::string name, const Pose& pose,
                       const WaterDef& def = {});

// The landslide: where the player's vehicle sets it off, the rocks that fall, the block
// on the road, and the landslide camera; every pose in the set's space.
struct LandslideDef {
  TriggerDef trigger{.size = {12.0f, 4.0f, 4.0f}, .pose = {.position = {0.0f, 2.0f, 0.0f}}};
  bool statementshow = true;
  bool CameraShow = true;
  float Deactivestatement = 5.0f;  // seconds until the message and the slide end
  float Activecamera = 3.0f;       // seconds until the camera goes and the vehicle is let go
  float Drag = 0.5f;               // angular drag of each rock
  float RocksSpeed = -20.0f;       // the gravity's vertical part while the rocks fall
  std::vector<glm::vec3> rocks{{-4.0f, 12.0f, 14.0f}, {0.0f, 14.0f, 16.0f}, {4.0f, 12.0f, 14.0f}};
  float rockRadius = 1.2f;
  glm::vec3 blockSize{12.0f, 3.0f, 3.0f};
  Pose block{.position = {0.0f, 1.5f, 10.0f}};
  Pose camera{.position = {-14.0f, 6.0f, -6.0f}, .euler = {10.0f, 50.0f, 0.0f}};
};
// Refuses a bad trigger, negative times or drag, a non-finite rock gravity, a rock radius
// or block size not above 0.
void check(const LandslideDef& def);

struct LandslideRefs {
  engine::Ref<Landslider> slide;  // on the trigger
  engine::Ref<engine::GameObject> rocks;
  engine::Ref<engine::GameObject> block;
  engine::Ref<engine::GameObject> camera;
};
// The landslide under parent at pose. statement is the HUD's message, shown while the
// rocks fall; a def with statementshow needs one.
LandslideRefs addLandslide(engine::GameObject& parent, std::string name, const Pose& pose,
                           const LandslideDef& def, engine::GameObject* statement);

}  // namespace game::content
