#pragma once
#include <array>
#include <string>
#include <vector>

#include "content/builders/Pose.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "world/CraneAnimation.h"
#include "world/CraneWorking.h"
#include "world/Cranework.h"

namespace game::content {

// What a crane cut-scene switches in the rest of the scene. The skip button is bound to
// end the cut-scene here.
struct CraneLinks {
  engine::Ref<engine::Button> skipButton{};
  engine::Ref<engine::GameObject> vehicleCamera{};
  std::vector<engine::Ref<engine::Button>> hudButtons{};  // put out of play meanwhile
  std::vector<engine::Prefab> displayCars{};              // by vehicle number - 1
};

// The three cut-scene cameras round the crane, in the crane's space; the level's flags
// pick which of them look on.
inline constexpr std::array<Pose, 3> kCraneCameras{
    Pose{.position = {-12.0f, 6.0f, -8.0f}, .euler = {15.0f, 50.0f, 0.0f}},
    Pose{.position = {14.0f, 8.0f, 6.0f}, .euler = {25.0f, -110.0f, 0.0f}},
    Pose{.position = {0.0f, 16.0f, -14.0f}, .euler = {40.0f, 0.0f, 0.0f}}};

// The crane played by its clip: the clip takes the crate up (pickUpAt), swings it over
// the display vehicle (swingAt) and lets it go (releaseAt); play starts 3 s later. Poses
// in the crane's space unless noted.
struct ClipCraneDef {
  float pickUpAt = 1.0f;  // seconds into the clip
  float swingAt = 2.0f;
  float releaseAt = 3.5f;
  float swingYaw = 90.0f;                    // degrees the upper part turns with the crate
  float lift = 2.0f;                         // how far the arm raises the crate at the swing
  Pose arm{.position = {0.0f, 8.0f, 0.0f}};  // in the upper part's space
  Pose crate{.position = {0.0f, 0.6f, 6.0f}};
  Pose displayCar{.position = {6.0f, 0.0f, 0.0f}, .euler = {0.0f, 90.0f, 0.0f}};
  std::array<Pose, 3> cameras = kCraneCameras;
};
// Refuses key frames that are not in order after 0, non-finite values and bad poses.
void check(const ClipCraneDef& def);

struct ClipCraneRefs {
  engine::Ref<CraneAnimation> crane;
  engine::Ref<engine::GameObject> crate;
};
// The clip crane under parent at pose; its start places it at the level's crane marker.
// It plays when it appears, so it belongs under the level whose cut-scene it is.
ClipCraneRefs addClipCrane(engine::GameObject& parent, std::string name, const Pose& pose,
                           const ClipCraneDef& def, const CraneLinks& links);

// The crane that works out its own motion: the arm swings down to the crate (T1), lifts
// it (T2), the turntable swings over the display vehicle (T3), the arm aims at T4 until
// the crate drops, and the turntable swings back (T5). T1, T2 and T4 are in the
// turntable's space, the rest in the crane's.
struct WorkingCraneDef {
  float speed = 90.0f;  // degrees per second
  Pose arm{.position = {0.0f, 3.0f, 0.0f}};
  Pose T1{.euler = {30.0f, 0.0f, 0.0f}};
  Pose T2{.euler = {10.0f, 0.0f, 0.0f}};
  Pose T3{.euler = {0.0f, 90.0f, 0.0f}};
  Pose T4{.position = {0.0f, 4.0f, 10.0f}, .euler = {5.0f, 0.0f, 0.0f}};
  Pose T5{};
  Pose crates{.position = {0.0f, 0.5f, 3.0f}};  // where the level's crate waits
  Pose displayCar{.position = {3.0f, 0.0f, 0.0f}, .euler = {0.0f, 90.0f, 0.0f}};
  std::array<Pose, 3> cameras = kCraneCameras;
};
// Refuses a speed not above 0 and bad poses.
void check(const WorkingCraneDef& def);

struct WorkingCraneRefs {
  engine::Ref<CraneWorking> owner;
  engine::Ref<Cranework> work;
  engine::Ref<engine::GameObject> crates;  // one crate per dog kind, by kind
};
// The working crane under parent at pose; like the clip crane it belongs under its level.
WorkingCraneRefs addWorkingCrane(engine::GameObject& parent, std::string name, const Pose& pose,
                                 const WorkingCraneDef& def, const CraneLinks& links);

}  // namespace game::content
