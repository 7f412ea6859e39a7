/*
 * Assembles computer-driven cars and sets them going. The recipe in build puts the car, its
 * control hub, the driver and the model on one root. place copies such a prefab into the scene and
 * runs a small setup function on its driver, which addOpponent uses to hand over a route and
 * addChaser a target. Copying and setup share one build scope, so the driver knows its mode before
 * it wakes.
 */
#include "content/world/Opponents.h"

#include <functional>
#include <string>

#include "content/builders/DefCheck.h"
#include "content/builders/Prefabs.h"
#include "content/world/Models.h"
#include "content/world/Placement.h"

namespace game::content {
namespace {

constexpr const char* kOpponentTag = "AICarCollider";

void build(engine::GameObject& root, const OpponentDef& def) {
  // The body collider is the car's own, on the root, so the opponent meets the world as
  // one solid and every trigger sees its tag.
  root.setTag(kOpponentTag);
  // Comes before the driver's setup because that looks up a wheel made here. The same def.car also
  // shapes the model below, which keeps the visible body in line with the solid one.
  engine::vehicle::buildCar(root, def.car);
  auto& hub = root.addComponent<controlHub>();
  hub.IsAI = true;
  auto& driver = root.addComponent<Korr_AICarController>();
  driver.carController = &hub;
  // The result of find is dereferenced directly, so the car must already have a child named
  // "WheelFL" by this step.
  driver.FrontLeftWheelCollider = &root.transform().find("WheelFL")->gameObject();
  driver.obstacleLayers = def.obstacleLayers;
  driver.wideRayLength = def.wideRayLength;
  driver.tightRayLength = def.tightRayLength;
  driver.sideRayLength = def.sideRayLength;
  driver.limitSpeed = def.limitSpeed;
  driver.maximumSpeed = def.maximumSpeed;
  driver.smoothedSteer = def.smoothedSteer;
  driver.maximumSpeedInBrakeZone = def.maximumSpeedInBrakeZone;
  driver.nextWaypointPassRadius = def.nextWaypointPassRadius;
  addVehicleModel(root, "Model", {.colour = def.colour, .shape = def.car});
  // An empty optional gives a car without wheel effects; a default OpponentDef carries them.
  if (def.wheelEffects) addWheelEffects(root, *def.wheelEffects);
}

// Places the opponent and lets setUp give the driver its way before it wakes.
OpponentRefs place(const char* method, engine::GameObject& parent, std::string name,
                   const Pose& pose, const engine::Prefab& opponent,
                   const std::function<void(Korr_AICarController&)>& setUp) {
  // placePrefab opens its own scope inside this one. Without the outer scope the car would wake
  // when placePrefab returned, before setUp had given the driver its mode.
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& root = placePrefab(parent, std::move(name), opponent, pose);
  auto* driver = root.getComponent<Korr_AICarController>();
  // A prefab of another kind is removed again before the failure is reported, so no driverless car
  // stays under parent. The steps after this rely on fail not returning.
  if (!driver) {
    engine::destroy(root);
    DefCheck("Opponents", method, &parent)
        .fail("opponent", "prefab '" + opponent.name() + "' has no Korr_AICarController");
  }
  setUp(*driver);
  // The hub is taken from the driver, not looked up on the root, so it is the one this driver
  // steers through.
  return {&root, root.getComponent<engine::vehicle::CarController>(), driver->carController.get(),
          driver};
}

}  // namespace

void check(const OpponentDef& def) {
  DefCheck check("OpponentDef");
  check.above("car.mass", def.car.mass, 0.0f);
  check.positive("car.bodySize", def.car.bodySize);
  check.finite("car.bodyCenter", def.car.bodyCenter);
  check.above("car.wheelRadius", def.car.wheelRadius, 0.0f);
  check.above("car.track", def.car.track, 0.0f);
  check.above("car.wheelBase", def.car.wheelBase, 0.0f);
  check.above("car.suspension", def.car.suspension, 0.0f);
  check.finite("car.mountHeight", def.car.mountHeight);
  check.range("wideRayLength", def.wideRayLength, 0, 1000);
  check.range("tightRayLength", def.tightRayLength, 0, 1000);
  check.range("sideRayLength", def.sideRayLength, 0, 1000);
  check.above("maximumSpeed", def.maximumSpeed, 0.0f);
  check.finite("maximumSpeedInBrakeZone", def.maximumSpeedInBrakeZone);
  check.range("maximumSpeedInBrakeZone", def.maximumSpeedInBrakeZone, 0.0f, 1000.0f);
  check.range("nextWaypointPassRadius", def.nextWaypointPassRadius, 1, 100000);
  // The local DefCheck named check hides the check functions, hence the qualified call.
  if (def.wheelEffects) content::check(*def.wheelEffects);
}

engine::Prefab opponentPrefab(const OpponentDef& def) { return makePrefab("Opponent", def, build); }

OpponentRefs addOpponent(engine::GameObject& parent, std::string name, const Pose& pose,
                         const engine::Prefab& opponent,
                         engine::vehicle::WaypointsContainer& route) {
  // The lambda may hold route by reference because place runs it before returning. The driver
  // keeps pointing at the caller's container and gets no copy of it.
  return place("addOpponent", parent, std::move(name), pose, opponent,
               [&route](Korr_AICarController& driver) {
                 driver._AIType = Korr_AICarController::AIType::FollowWaypoints;
                 driver.waypointsContainer = &route;
               });
}

OpponentRefs addChaser(engine::GameObject& parent, std::string name, const Pose& pose,
                       const engine::Prefab& opponent, engine::Transform& target) {
  return place("addChaser", parent, std::move(name), pose, opponent,
               [&target](Korr_AICarController& driver) {
                 // The mode and the target are set together; the driver's waypointsContainer is
                 // left untouched.
                 driver._AIType = Korr_AICarController::AIType::ChasePlayer;
                 driver.targetChase = &target;
               });
}

}  // namespace game::content
