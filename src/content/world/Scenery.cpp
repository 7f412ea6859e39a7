/*
 * Builds two kinds of moving scenery, a walking worker and a car that drives to a target. Each add
 * function refuses a bad def before it creates anything, then makes a set object at pose and hangs
 * the figure and its destinations beneath it. The movement script is then pointed at those
 * objects: the worker's sits on the set, the car's on the car itself.
 */
#include "content/world/Scenery.h"

#include <cmath>
#include <string>

#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"
#include "content/world/Models.h"
#include "platform/media/animation.h"
#include "platform/media/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace game::content {
namespace {

constexpr glm::vec4 kWorkerOrange{1.0f, 0.55f, 0.0f, 1.0f};
// Only the check below reads this; the mover is never given it. The check's message also spells
// out the 2, so the two change together.
constexpr float kStopsShort = 2.0f;  // the mover stops this far from its target

// The car's own clip: at startAfter it leaves its animator and drives.
void addStartClip(engine::GameObject& car, CarMoveScript& mover, float startAfter) {
  // A Ref, not a bare pointer, so that the clip's event can tell whether the mover still exists
  // when it fires.
  engine::Ref<CarMoveScript> handle = &mover;
  auto go = [handle] {
    if (!handle) return;
    handle->moveForward();
    handle->moveNext = true;
  };
  // startAfter goes both to the clip and to its one event, so the two must stay equal.
  car.addComponent<engine::Animation>().addClip({"Drive", startAfter, false, {{startAfter, go}}});
}

}  // namespace

void check(const WorkerDef& def) {
  DefCheck check("WorkerDef");
  // addWorker calls front() on the points, which is undefined for an empty vector.
  if (def.points.empty()) check.fail("points", "is empty");
  for (std::size_t i = 0; i < def.points.size(); ++i) {
    check.finite("points[" + std::to_string(i) + "]", def.points[i]);
  }
  check.finite("speed", def.speed);
  check.above("speed", def.speed, 0.0f);
}

WorkerRefs addWorker(engine::GameObject& parent, std::string name, const Pose& pose,
                     const WorkerDef& def) {
  check(def);
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& set = addMarker(parent, std::move(name), pose);
  engine::GameObject& worker = addMarker(set, "Worker", {.position = def.points.front()});
  // The capsule is 1.8 tall and raised by 0.9, which puts the feet on the worker's origin.
  addModel(worker, "Model",
           {.mesh = "capsule",
            .size = {0.5f, 1.8f, 0.5f},
            .colour = kWorkerOrange,
            .pose = {.position = {0.0f, 0.9f, 0.0f}}});
  auto& walk = set.addComponent<wavepoints>();
  walk.Worker = &worker;
  walk.returable = def.returable;
  walk.speed = def.speed;
  // The markers are siblings of the worker, so they stay put while it walks. They keep the order
  // of def.points, and Point0 lies where the worker starts.
  for (std::size_t i = 0; i < def.points.size(); ++i) {
    walk.Movementpoints.emplace_back(
        &addMarker(set, "Point" + std::to_string(i), {.position = def.points[i]}));
  }
  return {&walk, &worker};
}

void check(const SceneryCarDef& def) {
  DefCheck check("SceneryCarDef");
  check.finite("target", def.target);
  // Height counts towards the distance, and exactly 2 is refused: {0, 0, 2} fails while {0, 1, 2},
  // about 2.24 long, passes.
  if (!(glm::length(def.target) > kStopsShort)) {
    check.fail("target", "is within 2 units of the car");
  }
  check.finite("speed", def.speed);
  check.above("speed", def.speed, 0.0f);
  if (def.startAfter) check.range("startAfter", *def.startAfter, 0.0f, 3600.0f);
  check.positive("size", def.size);
}

SceneryCarRefs addSceneryCar(engine::GameObject& parent, std::string name, const Pose& pose,
                             const SceneryCarDef& def) {
  check(def);
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& set = addMarker(parent, std::move(name), pose);
  engine::GameObject& target = addMarker(set, "Target", {.position = def.target});
  // The yaw from +Z towards +X: a target at {0, 0, 40} gives 0 degrees and one at {40, 0, 0} gives
  // 90. The target's height is left out, so the car starts level.
  float heading = glm::degrees(std::atan2(def.target.x, def.target.z));
  engine::GameObject& car = addMarker(set, "Car", {.euler = {0.0f, heading, 0.0f}});
  car.addComponent<engine::BoxCollider>(def.size, glm::vec3(0.0f, def.size.y * 0.5f, 0.0f));
  car.addComponent<engine::Rigidbody>().setKinematic(true);  // moved by its script, solid to others
  car.addComponent<engine::Animator>();
  // Track and wheelbase follow from the size: 1.8 wide and 4.2 long give 1.53 and 2.52. No wheel
  // colliders are added here, so the model needs fixed wheels.
  addVehicleModel(car, "Model",
                  {.colour = def.colour,
                   .shape = {.bodySize = def.size,
                             .bodyCenter = {0, def.size.y * 0.5f, 0},
                             .track = def.size.x * 0.85f,
                             .wheelBase = def.size.z * 0.6f},
                   .fixedWheels = true});
  auto& mover = car.addComponent<CarMoveScript>();
  // The target hangs under the set, not the car; as the car's child it would move ahead of it and
  // never be reached.
  mover.target = &target.transform();
  mover.speed = def.speed;
  if (def.startAfter) addStartClip(car, mover, *def.startAfter);
  return {&mover, &car, &target};
}

}  // namespace game::content
