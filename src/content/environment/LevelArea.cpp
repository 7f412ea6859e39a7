/*
 * Turns one mission's data into a level object that starts switched off and holds its markers,
 * cameras, fences, route, opponents and world sets. The rules go onto the Level component first,
 * then the optional parts follow where the mission has them. Places are fitted to the ground
 * before they become markers, and the Level keeps references to the start, dog and camera ones.
 * The fences go back to the caller in LevelRefs, because the manager above the levels collects
 * them.
 */
#include "content/environment/LevelArea.h"

#include <string>

#include "content/builders/Markers.h"
#include "content/environment/CraneSets.h"
#include "content/environment/HazardSets.h"
#include "content/environment/OpponentsArea.h"
#include "content/environment/RouteArea.h"
#include "content/environment/WorldSetsArea.h"
#include "mission/Level.h"
#include "platform/media/camera.h"
#include "platform/physics/box_collider.h"

namespace game::content {
namespace {

// Takes the pose by value, so the mission's data stays as it was while the position is fitted to
// the ground; the rotation passes through unchanged.
engine::GameObject& addPlace(engine::GameObject& parent, std::string name, Pose pose,
                             const Ground& ground) {
  pose.position = ground.onGround(pose.position);
  return addMarker(parent, std::move(name), pose);
}

// A fence behind the dog and one on each side, open towards the vehicle.
std::vector<engine::Ref<engine::GameObject>> buildBlockers(engine::GameObject& level,
                                                           const Pose& dogStart,
                                                           const Ground& ground) {
  engine::GameObject& group = addChild(level, "Blockers");
  const float heading = glm::radians(dogStart.euler.y);
  const glm::vec3 ahead(std::sin(heading), 0.0f, std::cos(heading));
  // A quarter turn of ahead in the ground plane. At yaw 0, ahead is (0, 0, 1) and side is (1, 0,
  // 0), so Left stands 6 below the dog in x and Right 6 above.
  const glm::vec3 side(ahead.z, 0.0f, -ahead.x);
  struct Fence {
    const char* name;
    glm::vec3 offset;
    float headingOffset;
  };
  const Fence fences[] = {{"Back", -4.0f * ahead, 0.0f},
                          {"Left", -6.0f * side + 4.0f * ahead, 90.0f},
                          {"Right", 6.0f * side + 4.0f * ahead, 90.0f}};
  std::vector<engine::Ref<engine::GameObject>> blockers;
  for (const Fence& f : fences) {
    Pose pose{.position = dogStart.position + f.offset,
              .euler = {0.0f, dogStart.euler.y + f.headingOffset, 0.0f}};
    engine::GameObject& fence = addPlace(group, f.name, pose, ground);
    // The box is 12 wide and 0.4 thick, so the extra 90 degrees on Left and Right turns its long
    // side along the dog's heading. Its centre is 1 up, half the height of 2, which puts the base
    // on the ground.
    fence.addComponent<engine::BoxCollider>(glm::vec3(12.0f, 2.0f, 0.4f), glm::vec3(0, 1, 0));
    blockers.emplace_back(&fence);
  }
  return blockers;
}

void setRules(Level& level, const Mission& mission) {
  level.goodsPercentage = mission.tolerance;
  level.isTimedMission = mission.timed;
  level.isSurvivalMission = mission.kind == MissionKind::Survival;
  level.isPickUpLevel = mission.kind == MissionKind::PickUp;
  // The crane's cut-scene plays on dog levels only; its loading stands in for the walk.
  level.dogLevel = mission.kind == MissionKind::Dog || mission.kind == MissionKind::Crane;
  level.goodType = mission.cargo;
  level.time = mission.time;
  level.thisLevelCarIndex = mission.vehicle;
  level.thisLeveldogIndex = mission.dog;
  // Without a lap course noLaps keeps the component's own default.
  if (mission.laps) level.noLaps = mission.laps->laps;
}

engine::GameObject& addCamera(engine::GameObject& level, std::string name, const Pose& pose,
                              const Ground& ground) {
  engine::GameObject& camera = addPlace(level, std::move(name), pose, ground);
  camera.addComponent<engine::Camera>();
  camera.setActive(false);
  return camera;
}

void buildCameras(Level& level, const Mission& mission, const Ground& ground) {
  if (mission.storyCamera) {
    level.storyCamera = &addCamera(level.gameObject(), "StoryCamera", *mission.storyCamera, ground);
  }
  for (std::size_t i = 0; i < mission.introCameras.size(); ++i) {
    level.CamerasList.emplace_back(&addCamera(level.gameObject(),
                                              "IntroCamera" + std::to_string(i + 1),
                                              mission.introCameras[i], ground));
  }
}

}  // namespace

LevelRefs buildLevel(engine::GameObject& parent, const Mission& mission,
                     const SetContext& context) {
  const Ground& ground = context.ground;
  engine::GameObject& object = addChild(parent, "Level" + std::to_string(mission.level));
  // Switched off before the first component goes on, so nothing added below wakes while the level
  // is half built.
  object.setActive(false);
  auto& level = object.addComponent<Level>();
  setRules(level, mission);
  level.LastKnownPosition = &addPlace(object, "Start", mission.start, ground);
  LevelRefs refs{.level = &level, .blockers = {}};
  if (mission.dogStart) {
    level.dogPosition = &addPlace(object, "DogStart", *mission.dogStart, ground);
    refs.blockers = buildBlockers(object, *mission.dogStart, ground);
  }
  buildCameras(level, mission, ground);
  buildRoute(object, mission, ground);
  buildOpponents(level, mission, ground);
  if (mission.crane) buildCrane(level, mission, context);
  // Needs both the flag and a lap course: the gate stands at finishLineOf, the same spot
  // buildRoute uses for the FinishLine trigger.
  if (mission.finishGate && mission.laps)
    buildFinishGate(object, finishLineOf(*mission.laps), context);
  buildWorldSets(addChild(object, "World"), mission.sets, context);
  return refs;
}

}  // namespace game::content
