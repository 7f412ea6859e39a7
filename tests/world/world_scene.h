/*
 * Builders that put ready-made objects into the caller's world and return references or raw
 * pointers to them. The scene owns everything created here, so the world must outlive whatever a
 * test keeps. Opponent assembles its car inside a build scope and is then advanced through run,
 * while the free functions create their objects without one.
 */
#pragma once
// Small scenes for the world's components: flat ground that is also the navigation
// mesh's floor, routes, and an opponent car with its hub and driver.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh_source.h"
#include "platform/packages/vehicle/car_builder.h"
#include "platform/packages/vehicle/waypoints_container.h"
#include "platform/physics/physics.h"
#include "platform/testkit/world.h"
#include "state/MConstants.h"
#include "world/Korr_AICarController.h"
#include "world/controlHub.h"

namespace world_test {

inline constexpr double kStep = 0.02;  // one frame, one physics step

inline engine::GameObject& addGround(engine::testkit::World& w, float size = 160.0f) {
  engine::GameObject& ground = w.scene().createObject("Ground");
  // The box is 1 high and centred at -0.5, so its top face lies at y = 0, level with the
  // navigation plane of the same size.
  ground.addComponent<engine::BoxCollider>(glm::vec3(size, 1, size), glm::vec3(0, -0.5f, 0));
  ground.addComponent<engine::NavMeshSource>(engine::NavGeometry::plane(size, size));
  return ground;
}

inline engine::GameObject& addBox(engine::testkit::World& w, const char* name, glm::vec3 at,
                                  glm::vec3 size, bool trigger = false) {
  engine::GameObject& box = w.scene().createObject(name);
  box.transform().setPosition(at);
  box.addComponent<engine::BoxCollider>(size).setTrigger(trigger);
  return box;
}

inline engine::vehicle::WaypointsContainer& addRoute(engine::testkit::World& w,
                                                     const std::vector<glm::vec3>& points) {
  engine::GameObject& route = w.scene().createObject("Route");
  for (glm::vec3 p : points) {
    w.scene().createObject("Waypoint", &route.transform()).transform().setPosition(p);
  }
  // Added last, so the container finds every waypoint already in place as a child, in the order of
  // the given points.
  return route.addComponent<engine::vehicle::WaypointsContainer>();
}

// An opponent at `at`, facing +Z, with its fields set before it wakes.
template <class Driver = game::Korr_AICarController>
struct Opponent {
  Opponent(engine::testkit::World& w, glm::vec3 at,
           const std::function<void(Driver&)>& setUp = {}) {
    engine::Engine::BuildScope scope(w.engine());
    root = &w.scene().createObject("Opponent");
    root->transform().setPosition(at);
    car = &engine::vehicle::buildCar(*root);
    hub = &root->addComponent<game::controlHub>();
    driver = &root->addComponent<Driver>();
    driver->carController = hub;
    driver->FrontLeftWheelCollider = &root->transform().find("WheelFL")->gameObject();
    // Runs after the default wiring, so a test can replace the hub or the wheel as well as set
    // other fields, still before the driver wakes. An empty function is skipped.
    if (setUp) setUp(*driver);
  }
  void run(engine::testkit::World& w, double seconds, const std::function<void()>& each = {}) {
    // The half step absorbs rounding in the summed time. For 0.1 s the steps start at 0, 0.02,
    // 0.04, 0.06 and 0.08; a sum just under 0.1 fails the test, so there is no sixth. Zero seconds
    // takes no step.
    for (double t = 0; t + kStep / 2 < seconds; t += kStep) {
      w.step(kStep);
      // Called after the step, so it sees the state that step produced.
      if (each) each();
    }
  }
  engine::Transform& transform() const { return root->transform(); }

  engine::GameObject* root = nullptr;
  engine::vehicle::CarController* car = nullptr;
  game::controlHub* hub = nullptr;
  Driver* driver = nullptr;
};

}  // namespace world_test
