// The catalogue's vehicles drive as their garage figures say: each one's top speed, pull,
// steering, brakes and nitro come from its Speed, Acceleration, Control and N2O, so on the
// same flat ground every dearer vehicle of the garage's ring outruns the one before it.
#include <gtest/gtest.h>

#include <vector>

#include "content/Catalogue.h"
#include "content/environment/VehiclePrefabs.h"
#include "platform/core/engine.h"
#include "platform/packages/vehicle/car_controller.h"
#include "platform/physics/box_collider.h"
#include "platform/testkit/world.h"

namespace {

using game::content::Catalogue;
using game::content::handlingOf;
using game::content::VehicleDef;

// km/h after `seconds` flat out from a standstill on a flat floor.
float speedAfter(const engine::Prefab& vehicle, float seconds) {
  engine::testkit::World world;
  {
    engine::Engine::BuildScope scope(world.engine());
    world.scene().createObject("Floor").addComponent<engine::BoxCollider>(
        glm::vec3(2000.0f, 1.0f, 2000.0f), glm::vec3(0.0f, -0.5f, 0.0f));
  }
  engine::GameObject& car = engine::instantiate(vehicle, {0, 0.6f, 0}, glm::quat(1, 0, 0, 0));
  auto* controller = car.getComponent<engine::vehicle::CarController>();
  world.runFor(0.5);  // settled on its wheels
  controller->setPlayerInput({.throttle = 1.0f});
  world.runFor(seconds);
  return controller->speed();
}

TEST(VehicleHandlingTest, EachVehicleTakesItsHandlingFromItsCatalogueFigures) {
  const Catalogue catalogue = Catalogue::embedded();
  const std::vector<engine::Prefab> prefabs = game::content::vehiclePrefabs(catalogue);
  ASSERT_GE(prefabs.size(), 5u);
  for (std::size_t i = 0; i < prefabs.size(); ++i) {
    engine::testkit::World world;
    engine::GameObject& car = engine::instantiate(prefabs[i], {0, 5, 0}, glm::quat(1, 0, 0, 0));
    const auto& controller = *car.getComponent<engine::vehicle::CarController>();
    const VehicleDef def = handlingOf(catalogue.vehicles[i]);
    EXPECT_FLOAT_EQ(controller.maxSpeed, catalogue.vehicles[i].Speed) << i;
    EXPECT_FLOAT_EQ(controller.drivetrain.maxTorque, def.maxTorque) << i;
    EXPECT_FLOAT_EQ(controller.maxSteerAngle, def.maxSteerAngle) << i;
    EXPECT_FLOAT_EQ(controller.brakeTorque, def.brakeTorque) << i;
    EXPECT_FLOAT_EQ(controller.nitroForce, def.nitroForce) << i;
  }
  // Every figure the garage raises makes the vehicle better at what it names.
  game::PlayerCar better = catalogue.vehicles[0];
  better.Acceleration += 10;
  better.Control += 10;
  better.N2O += 10;
  const VehicleDef base = handlingOf(catalogue.vehicles[0]);
  const VehicleDef raised = handlingOf(better);
  EXPECT_GT(raised.maxTorque, base.maxTorque);
  EXPECT_GT(raised.maxSteerAngle, base.maxSteerAngle);
  EXPECT_GT(raised.brakeTorque, base.brakeTorque);
  EXPECT_GT(raised.nitroForce, base.nitroForce);
}

TEST(VehicleHandlingTest, EveryVehicleOfTheRingOutrunsTheOneBeforeItOnTheSameGround) {
  const Catalogue catalogue = Catalogue::embedded();
  const std::vector<engine::Prefab> prefabs = game::content::vehiclePrefabs(catalogue);
  float previous = 0.0f;
  for (std::size_t i = 0; i < prefabs.size(); ++i) {
    const float kmh = speedAfter(prefabs[i], 6.0f);
    EXPECT_GT(kmh, previous + 2.0f) << "vehicle " << i + 1;
    previous = kmh;
  }
}

}  // namespace
