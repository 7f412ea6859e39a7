#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/builders/Pose.h"
#include "content/builders/Triggers.h"
#include "platform/core/engine.h"
#include "platform/packages/birds/bird_flock.h"
#include "world/BirdsActivator.h"
#include "world/Birdsfly.h"
#include "world/DeerFollower.h"
#include "world/DeerTrigger.h"
#include "world/MovingBird.h"

namespace game::content {

// Birds sitting by the road that take off when the player's vehicle passes the trigger.
// The scene's vehicle spawner gives every flock its take-off rule when it wakes.
struct BirdFlockDef {
  std::vector<glm::vec3> birds{{-1.0f, 0.2f, 6.0f}, {0.5f, 0.2f, 7.0f}, {1.5f, 0.2f, 5.5f}};
  TriggerDef trigger{.size = {10.0f, 4.0f, 4.0f}, .pose = {.position = {0.0f, 2.0f, 0.0f}}};
};
// Refuses no birds, non-finite places and a bad trigger.
void check(const BirdFlockDef& def);

struct BirdFlockRefs {
  engine::Ref<engine::BirdFlock> flock;
  engine::Ref<Birdsfly> trigger;
};
BirdFlockRefs addBirdFlock(engine::GameObject& parent, std::string name, const Pose& pose,
                           const BirdFlockDef& def = {});

// Birds gliding across the sky, hidden until the player's vehicle passes the trigger.
struct GlidingBirdsDef {
  std::vector<glm::vec3> birds{{-30.0f, 25.0f, 40.0f}, {-34.0f, 27.0f, 44.0f}};
  float horizontalSpeed = 0.1f;  // units per physics step
  float verticalSpeed = 1.0f;    // radians per second
  float amplitude = 1.0f;
  TriggerDef trigger{.size = {10.0f, 4.0f, 4.0f}, .pose = {.position = {0.0f, 2.0f, 0.0f}}};
};
// Refuses no birds, non-finite values, a negative amplitude and a bad trigger.
void check(const GlidingBirdsDef& def);

struct GlidingBirdsRefs {
  engine::Ref<BirdsActivator> trigger;
  engine::Ref<engine::GameObject> birds;  // inactive until shown
  std::vector<engine::Ref<MovingBird>> gliders;
};
GlidingBirdsRefs addGlidingBirds(engine::GameObject& parent, std::string name, const Pose& pose,
                                 const GlidingBirdsDef& def = {});

// One deer and the way it gallops, in the set's space.
struct DeerRunDef {
  std::vector<glm::vec3> path{{10.0f, 0.0f, 20.0f}, {0.0f, 0.0f, 28.0f}, {-14.0f, 0.0f, 30.0f}};
  float speed = 6.0f;  // units per second
};
// Deer that run off when the player's vehicle passes the trigger, each along its path.
struct DeerDef {
  std::vector<DeerRunDef> deer{DeerRunDef{}};
  TriggerDef trigger{.size = {10.0f, 4.0f, 4.0f}, .pose = {.position = {0.0f, 2.0f, 0.0f}}};
};
// Refuses no deer, a path of fewer than two points, a speed not above 0 and a bad trigger.
void check(const DeerDef& def);

struct DeerRefs {
  engine::Ref<DeerTrigger> trigger;
  std::vector<engine::Ref<DeerFollower>> deer;
};
DeerRefs addDeer(engine::GameObject& parent, std::string name, const Pose& pose,
                 const DeerDef& def = {});

}  // namespace game::content
