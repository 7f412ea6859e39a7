/*
 * Builds two set pieces that wait for a vehicle to enter a trigger: a place to change cars and a
 * group of held balls. Both check their def, open a build scope and make a set object, then create
 * the waiting things in an idle state and give the trigger's script references to them. The
 * waiting car is inactive; the balls are kinematic and, with a show trigger, hidden as well.
 */
#include "content/world/Switches.h"

#include <string>

#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"
#include "content/world/Models.h"
#include "content/world/Placement.h"
#include "platform/physics/sphere_collider.h"

namespace game::content {
namespace {

constexpr glm::vec4 kBallOrange{0.95f, 0.5f, 0.1f, 1.0f};

engine::Rigidbody& addBall(engine::GameObject& container, std::size_t i, const BallsDef& def) {
  engine::GameObject& ball =
      addMarker(container, "Ball" + std::to_string(i), {.position = def.balls[i]});
  ball.addComponent<engine::SphereCollider>(def.radius);
  auto& body = ball.addComponent<engine::Rigidbody>();
  body.mass = def.mass;
  body.setKinematic(true);  // held until a vehicle passes
  // The mesh is sized by diameter, the collider by radius: 0.6 gives a ball 1.2 across.
  addModel(ball, "Model",
           {.mesh = "sphere", .size = glm::vec3(2.0f * def.radius), .colour = kBallOrange});
  return body;
}

}  // namespace

void check(const SwitchCarDef& def) {
  content::check(def.trigger);
  DefCheck("SwitchCarDef").pose("car", def.car);
}

SwitchCarRefs addSwitchCar(engine::GameObject& parent, std::string name, const Pose& pose,
                           const SwitchCarDef& def, const engine::Prefab& vehicle) {
  check(def);
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& set = addMarker(parent, std::move(name), pose);
  engine::GameObject& waiting = placePrefab(set, "WaitingCar", vehicle, def.car);
  auto* car = waiting.getComponent<engine::vehicle::CarController>();
  // The whole set goes, not just the car, so a refused vehicle leaves nothing under parent. The
  // code below relies on fail not returning.
  if (!car) {
    engine::destroy(set);
    DefCheck("Switches", "addSwitchCar", &parent)
        .fail("vehicle", "prefab '" + vehicle.name() + "' has no CarController");
  }
  // Done while the build scope is still open, so the car is already inactive when the build ends.
  waiting.setActive(false);
  auto& switcher =
      addTrigger(set, "Trigger", def.trigger).gameObject().addComponent<VehicleSwitcher>();
  // Despite the field's name, this is the waiting car, not the one being driven.
  switcher.currentCarController = car;
  return {&switcher, car};
}

void check(const BallsDef& def) {
  DefCheck check("BallsDef");
  if (def.balls.empty()) check.fail("balls", "is empty");
  for (std::size_t i = 0; i < def.balls.size(); ++i) {
    check.finite("balls[" + std::to_string(i) + "]", def.balls[i]);
  }
  check.finite("radius", def.radius);
  check.above("radius", def.radius, 0.0f);
  check.finite("mass", def.mass);
  check.above("mass", def.mass, 0.0f);
  content::check(def.release);
  // showFor is only checked along with a show trigger; without one an empty name passes, as
  // nothing reads it.
  if (def.show) {
    content::check(*def.show);
    check.notEmpty("showFor", def.showFor);
  }
}

BallsRefs addBalls(engine::GameObject& parent, std::string name, const Pose& pose,
                   const BallsDef& def) {
  check(def);
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& set = addMarker(parent, std::move(name), pose);
  BallsRefs refs;
  engine::GameObject& container = addChild(set, "Balls");
  for (std::size_t i = 0; i < def.balls.size(); ++i) {
    // Bodies are collected in the order of def.balls, so refs.balls[i] belongs to the object
    // "Ball" + i.
    refs.balls.emplace_back(&addBall(container, i, def));
  }
  auto& release = addTrigger(set, "ReleaseTrigger", def.release)
                      .gameObject()
                      .addComponent<BallActivatorTrigger>();
  // This list holds the balls' bodies, whereas the show trigger's list of the same name holds
  // their container.
  release.ballsContainers = refs.balls;
  if (def.show) {
    // Hiding the container hides every ball at once. Both triggers hang under the set, beside the
    // container, so they stay active while it is off.
    container.setActive(false);
    auto& show = addTrigger(set, "ShowTrigger", *def.show).gameObject().addComponent<Activator>();
    show.ballsContainers.emplace_back(&container);
    show.objectName = def.showFor;
    refs.show = &show;
  }
  refs.container = &container;
  refs.release = &release;
  return refs;
}

}  // namespace game::content
