#include "content/environment/RouteArea.h"

#include <string>

#include "content/builders/Markers.h"
#include "content/builders/Triggers.h"
#include "mission/CheckPoint.h"
#include "mission/FinishLineController.h"
#include "mission/FinishPointMechanism.h"

namespace game::content {
namespace {

// The finish gate stands this far before the lap line, so an armed lap passes the gate
// first and the line then counts it.
constexpr float kGateBeforeLine = 5.0f;

Pose onGround(const Ground& ground, Pose pose) {
  pose.position = ground.onGround(pose.position);
  return pose;
}

// A volume standing on the ground at its pose.
engine::GameObject& addVolume(engine::GameObject& parent, std::string name, const Volume& volume,
                              const Ground& ground) {
  TriggerDef def{.size = volume.size,
                 .center = {0.0f, volume.size.y * 0.5f, 0.0f},
                 .pose = onGround(ground, volume.pose)};
  return addTrigger(parent, std::move(name), def).gameObject();
}

CheckPoint& addPoint(engine::GameObject& parent, std::string name, const RoutePoint& point,
                     const Ground& ground) {
  engine::GameObject& object = addVolume(parent, std::move(name), point.volume, ground);
  auto& checkpoint = object.addComponent<CheckPoint>();
  engine::GameObject& revive = addMarker(object, "Revive", {});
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
    finish.nextPoint = &celebration;
    chain.push_back(&finish);
  }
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

Volume gateBefore(const Volume& line) {
  Volume gate = line;
  const float heading = glm::radians(line.pose.euler.y);
  gate.pose.position -= kGateBeforeLine * glm::vec3(std::sin(heading), 0.0f, std::cos(heading));
  return gate;
}

void buildLaps(engine::GameObject& route, const LapCourse& laps, const Ground& ground) {
  engine::GameObject& line = addVolume(route, "LapLine", laps.line, ground);
  line.addComponent<FinishPointMechanism>().isfinishLineCorectChecker = false;
  engine::GameObject& hurdle = addMarker(line, "Hurdle", {});

  engine::GameObject& gate = addVolume(route, "FinishLine", gateBefore(laps.line), ground);
  gate.addComponent<FinishLineController>().cylinder = &addMarker(gate, "Cylinder", {});

  engine::GameObject& arming = addVolume(route, "LapArming", laps.arming, ground);
  auto& armer = arming.addComponent<FinishPointMechanism>();
  armer.isfinishLineCorectChecker = true;
  armer.hurdle = &hurdle;
}

}  // namespace

void buildRoute(engine::GameObject& level, const Mission& mission, const Ground& ground) {
  engine::GameObject& route = addChild(level, "Route");
  buildChain(route, mission, ground);
  buildPickPoints(route, mission, ground);
  if (mission.laps) buildLaps(route, *mission.laps, ground);
}

}  // namespace game::content
