/*
 * Two cars are instantiated from one prefab onto a flat ground whose single skid mark manager
 * collects the marks of both. The test reads the smoke before any step is run, then the marks over
 * single steps, then the smoke again once it has had time to end.
 */
#include <gtest/gtest.h>

#include "content/builders/Markers.h"
#include "content/world/WheelEffects.h"
#include "platform/media/particle_system.h"
#include "platform/navigation/nav_mesh_source.h"
#include "platform/packages/vehicle/car_builder.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "platform/testkit/world.h"

using namespace game::content;
using engine::GameObject;
using engine::testkit::World;

namespace {

constexpr double kStep = 0.02;

// A vehicle template the way the vehicle prefabs are written: the car, then its effects.
engine::Prefab markedCar() {
  return engine::Prefab("MarkedCar", [](GameObject& root) {
    engine::vehicle::buildCar(root);
    // The smoke hangs under the wheel objects, so buildCar must have made them first.
    addWheelEffects(root);
  });
}

int smoking(const game::SmokeIntanition& smoke) {
  int n = 0;
  for (const auto& p : smoke.wheelParticles) n += p->isEmitting();
  return n;
}

TEST(WheelEffects, EveryWheelOfEachCopyMarksEachStepAndSmokesWhenItAppears) {
  World world;
  GameObject& ground = addRoot(world.scene(), "Ground");
  // One unit high and centred at -0.5, so the top face lies at y 0, just under the cars.
  ground.addComponent<engine::BoxCollider>(glm::vec3(100, 1, 100), glm::vec3(0, -0.5f, 0));
  engine::vehicle::SkidMarks& marks = addSkidMarkManager(ground);
  engine::Prefab prefab = markedCar();
  GameObject& first = engine::instantiate(prefab, {0, 0.2f, 0}, {1, 0, 0, 0});
  GameObject& second = engine::instantiate(prefab, {10, 0.2f, 0}, {1, 0, 0, 0});
  for (GameObject* car : {&first, &second}) {
    auto* smoke = car->getComponent<game::SmokeIntanition>();
    ASSERT_NE(smoke, nullptr);
    // An assertion rather than an expectation, since index 0 is read below.
    ASSERT_EQ(smoke->wheelParticles.size(), 4u);
    EXPECT_EQ(smoking(*smoke), 4) << "a puff as it appears";
    EXPECT_EQ(smoke->wheelParticles[0]->transform().parent()->gameObject().name(), "WheelFL");
  }
  world.step(kStep);
  world.step(kStep);
  // Counted after two steps, so the wheels have earlier marks for the third step's to join; 2 cars
  // with 4 wheels then add 8.
  int before = marks.count();
  world.step(kStep);
  EXPECT_EQ(marks.count(), before + 8) << "one mark per wheel per step";
  for (auto* reporter : first.getComponentsInChildren<game::CustomSkidMarks>()) {
    EXPECT_TRUE(marks.joined(reporter->lastSkidmark)) << "chained into the wheel's strip";
  }
  world.runFor(1.3, kStep);
  EXPECT_EQ(smoking(*first.getComponent<game::SmokeIntanition>()), 0);
  // Still 2 x 4 after the smoke has ended: the systems stay, and none was added.
  EXPECT_EQ(engine::findObjectsOfType<engine::ParticleSystem>().size(), 8u) << "made once each";
}

}  // namespace
