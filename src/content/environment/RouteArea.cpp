/*
 * Lays out a mission's triggers under one Route object: a linked chain of checkpoints ending in
 * the finish, then pick points outside the chain, then three lap triggers when the mission has
 * laps. The order of the chain lives in nextPoint, not in the scene tree. The lap gate's place
 * comes from finishLineOf, which the level builder also uses for its finish gate, so the two stay
 * together.
 */
#include "content/environment/RouteArea.h"

#include <string>

#include "content/builders/Markers.h"
#include "content/builders/Triggers.h"
#include "content/world/Models.h"
#include "mission/CheckPoint.h"
#include "mission/FinishLineController.h"
#include "mission/FinishPointMechanism.h"

namespace game::content {
namespace {

constexpr float kGateBeforeLine = 5.0f;

Pose onGround(const Ground& ground, Pose pose) {
  pose.position = ground.onGround(pose.position);
  return pose;
}

CheckPoint& addPoint(engine::GameObject& parent, std::string name, const RoutePoint& point,
                     const Ground& ground) {
  engine::GameObject& object = addGroundVolume(parent, std::move(name), point.volume, ground);
  auto& checkpoint = object.addComponent<CheckPoint>();
  addArchModel(object, "Arch", {.width = point.volume.size.x, .height = point.volume.size.y});
  engine::GameObject& revive = addMarker(object, "Revive", {});
  // The revive pose is a place of its own, not an offset from the checkpoint, so it is fitted to
  // the ground separately and set after the marker is parented.
  Pose pose = onGround(ground, point.revive);
  revive.transform().setPositionAndRotation(pose.position, pose.rotation());
  checkpoint.target = &revive;
  return checkpoint;
}

void buildChain(engine::GameObject& route, const Mission& mission, const Ground& ground) {
  std::vector<CheckPoint*> chain;
  for (std::size_t i = 0; i < mission.checkpoints.size(); ++i) {
    chain.push_back(
        &addPoint(route, "Checkpoint" + std::to_string(i + 1), mission.checkpoints[i], ground));
  }
  if (mission.finish) {
    CheckPoint& finish = addPoint(route, "Finish", *mission.finish, ground);
    finish.isFinishPoint = true;
    finish.InnerNextPoint = &addMarker(finish.gameObject(), "Beacon", {});
    engine::GameObject& celebration =
        addMarker(route, "Celebration", {.position = finish.transform().position()});
    celebration.setActive(false);
    // The finish has no point after it, so nextPoint names the inactive Celebration marker
    // instead. That marker hangs under the route, so it does not depend on the finish staying
    // active.
    finish.nextPoint = &celebration;
    chain.push_back(&finish);
  }
  // With two checkpoints and a finish, Checkpoint1 points to Checkpoint2 and that to Finish. The
  // last entry is left alone, so Finish keeps Celebration. Writing i + 1 < size also copes with an
  // empty chain, where size - 1 would wrap.
  for (std::size_t i = 0; i + 1 < chain.size(); ++i)
    chain[i]->nextPoint = &chain[i + 1]->gameObject();
  if (!chain.empty()) chain.front()->isStartPoint = true;
}

void buildPickPoints(engine::GameObject& route, const Mission& mission, const Ground& ground) {
  for (std::size_t i = 0; i < mission.pickPoints.size(); ++i) {
    CheckPoint& pick =
        addPoint(route, "PickPoint" + std::to_string(i + 1), mission.pickPoints[i], ground);
    pick.isPickPoint = true;
    pick.isStartPoint = true;  // every pick point is there from the start
    pick.pickMesh = &addMarker(pick.gameObject(), "Mesh", {});
  }
}

void buildLaps(engine::GameObject& route, const LapCourse& laps, const Ground& ground) {
  engine::GameObject& line = addGroundVolume(route, "LapLine", laps.line, ground);
  line.addComponent<FinishPointMechanism>().isfinishLineCorectChecker = false;
  // Sits on the lap line but is handed to the arming trigger below, so the line has to be built
  // first.
  engine::GameObject& hurdle = addMarker(line, "Hurdle", {});

  engine::GameObject& gate = addGroundVolume(route, "FinishLine", finishLineOf(laps), ground);
  gate.addComponent<FinishLineController>().cylinder = &addMarker(gate, "Cylinder", {});

  engine::GameObject& arming = addGroundVolume(route, "LapArming", laps.arming, ground);
  auto& armer = arming.addComponent<FinishPointMechanism>();
  armer.isfinishLineCorectChecker = true;
  armer.hurdle = &hurdle;
}

}  // namespace

engine::GameObject& addGroundVolume(engine::GameObject& parent, std::string name,
                                    const Volume& volume, const Ground& ground) {
  // The centre is raised by half the height so the box stands on its pose: a volume 4 high gets
  // centre 2 and spans 0 to 4.
  TriggerDef def{.size = volume.size,
                 .center = {0.0f, volume.size.y * 0.5f, 0.0f},
                 .pose = onGround(ground, volume.pose)};
  return addTrigger(parent, std::move(name), def).gameObject();
}

Volume finishLineOf(const LapCourse& laps) {
  Volume gate = laps.line;
  const float heading = glm::radians(laps.line.pose.euler.y);
  // Steps back against the heading: at yaw 0 the gate is 5 lower in z than the line, at yaw 90 it
  // is 5 lower in x. Size and heading stay the line's own.
  gate.pose.position -= kGateBeforeLine * glm::vec3(std::sin(heading), 0.0f, std::cos(heading));
  return gate;
}

void buildRoute(engine::GameObject& level, const Mission& mission, const Ground& ground) {
  engine::GameObject& route = addChild(level, "Route");
  buildChain(route, mission, ground);
  buildPickPoints(route, mission, ground);
  if (mission.laps) buildLaps(route, *mission.laps, ground);
}

}  // namespace game::content
