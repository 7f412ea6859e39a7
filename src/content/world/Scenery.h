#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/builders/Pose.h"
#include "platform/core/engine.h"
#include "world/CarMoveScript.h"
#include "world/wavepoints.h"

namespace game::content {

// A worker figure walking from point to point, in the set's space; it starts at the first.
struct WorkerDef {
  std::vector<glm::vec3> points{{0.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 4.0f}};
  bool returable = true;  // start again at the first point after the last
  float speed = 0.03f;    // units per frame
};
// Refuses no points, non-finite points and a speed not above 0.
void check(const WorkerDef& def);

struct WorkerRefs {
  engine::Ref<wavepoints> walk;
  engine::Ref<engine::GameObject> worker;
};
WorkerRefs addWorker(engine::GameObject& parent, std::string name, const Pose& pose,
                     const WorkerDef& def = {});

// A scenery vehicle that drives straight to its target, in the set's space. Its own clip
// sets it off startAfter seconds after it appears; without startAfter it waits for the
// scene to set its moveNext.
struct SceneryCarDef {
  glm::vec3 target{0.0f, 0.0f, 40.0f};
  float speed = 8.0f;  // units per second
  std::optional<float> startAfter = 0.0f;
  glm::vec3 size{1.8f, 1.4f, 4.2f};
  glm::vec4 colour{0.2f, 0.4f, 0.8f, 1.0f};
};
// Refuses a speed not above 0, a negative start, a size not above 0, a target within the
// 2 units the car stops short of, and non-finite values.
void check(const SceneryCarDef& def);

struct SceneryCarRefs {
  engine::Ref<CarMoveScript> mover;
  engine::Ref<engine::GameObject> car;
  engine::Ref<engine::GameObject> target;
};
// The car at the set's origin facing its target, and the target marker, under parent at
// pose. The car is a solid the player can hit; it moves by its own hand.
SceneryCarRefs addSceneryCar(engine::GameObject& parent, std::string name, const Pose& pose,
                             const SceneryCarDef& def = {});

}  // namespace game::content
