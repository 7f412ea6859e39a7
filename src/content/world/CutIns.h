#pragma once
#include <string>

#include "camera/CameraTriger.h"
#include "content/builders/Pose.h"
#include "content/builders/Triggers.h"
#include "platform/core/engine.h"

namespace game::content {

// The path of the full-screen flash the cut-ins share, made on the HUD by the first one.
inline constexpr const char* kCutInFlashPath = "Canvas/Hud/CutInFlash";

// A cut-in on the route: the volume the player's vehicle drives into and the fixed camera
// that takes over for a moment and flashes once; poses in the set's space.
struct CutInDef {
  TriggerDef trigger{.size = {10.0f, 4.0f, 3.0f}, .pose = {.position = {0.0f, 2.0f, 0.0f}}};
  // Beside the road ahead, looking back at the vehicle as it comes through.
  Pose camera{.position = {-7.0f, 3.0f, 12.0f}, .euler = {8.0f, 150.0f, 0.0f}};
  bool light = true;  // the flash light and the overlay; without it the cut-in only cuts
  // The full-screen overlay shown with the light. When null, the HUD's shared one at
  // kCutInFlashPath, made the first time; a def with light needs one or the other.
  engine::GameObject* image = nullptr;
};
// Refuses a bad trigger or a camera pose that is not finite.
void check(const CutInDef& def);

struct CutInRefs {
  engine::Ref<CameraTriger> trigger;       // on the volume, which goes inactive once it ran
  engine::Ref<engine::GameObject> camera;  // inactive until the vehicle drives in
  engine::Ref<engine::GameObject> light;   // null without def.light
  engine::Ref<engine::GameObject> image;   // null without def.light
};
// The cut-in under parent at pose.
CutInRefs addCutIn(engine::GameObject& parent, std::string name, const Pose& pose,
                   const CutInDef& def = {});

}  // namespace game::content
