/*
 * Makes sure that three components have no effect in play: two trigger volumes that a tagged car
 * drives through, and an object that holds a reference to an enemy. Each test records or knows the
 * state beforehand, lets the world run, and expects the same state afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mission/mission_scene.h"
#include "platform/physics/physics.h"
#include "world/CoinCollect.h"
#include "world/FallTrigger.h"
#include "world/ObjectRepositioner.h"
#include "world_scene.h"

using engine::GameObject;
using engine::testkit::World;
using world_test::addBox;
using world_test::kStep;

namespace {

// The volumes the scenes still hold that act on nothing: the player's car and its body
// drive through each, and neither the progress, the volume, the car nor the log changes.
TEST(InertTriggers, ThePlayersCarDrivesThroughAndNothingChanges) {
  // Adding the component through a function lets one loop body serve unrelated component types.
  struct Case {
    const char* name;
    std::function<void(GameObject&)> add;
  };
  const Case cases[] = {
      {"CoinCollect", [](GameObject& v) { v.addComponent<game::CoinCollect>(); }},
      {"FallTrigger", [](GameObject& v) { v.addComponent<game::FallTrigger>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    mwtest::chooseMission();
    auto& progress = mwtest::progress();
    const int gold = progress.playerData.PlayerGold;
    GameObject& volume = addBox(world, "Volume", {0, 1, 10}, glm::vec3(3.0f), true);
    c.add(volume);
    GameObject& car = addBox(world, "PlayerCar", {0, 1, -30}, glm::vec3(1.0f));
    car.setTag("Player");
    // Being kinematic, the car stays where the test puts it, so its path through the volume does
    // not depend on gravity or contacts.
    car.addComponent<engine::Rigidbody>().setKinematic(true);
    GameObject& body = world.scene().createObject("Body", &car.transform());
    body.setTag("PlayerCollider");
    body.addComponent<engine::BoxCollider>(glm::vec3(1.5f));
    // One step runs before the log is counted, so lines written at start-up are not taken for a
    // reaction to the car.
    world.step(kStep);
    const std::size_t lines = world.logLines().size();

    car.transform().setPosition({0, 1, 10});
    world.runFor(0.2, kStep);
    car.transform().setPosition({0, 1, 40});
    // The long wait leaves time for an effect that is delayed rather than immediate.
    world.runFor(6.0, kStep);

    EXPECT_EQ(progress.playerData.PlayerGold, gold);
    EXPECT_TRUE(volume.activeSelf());
    EXPECT_EQ(volume.transform().position(), glm::vec3(0, 1, 10));
    EXPECT_TRUE(car.activeSelf());
    // The streamed text is evaluated only if the check fails, and then shows the latest log line.
    EXPECT_EQ(world.logLines().size(), lines) << world.logLines().back();
  }
}

TEST(ObjectRepositioner, StartsWithoutMovingItselfOrItsEnemy) {
  World world;
  GameObject* enemy = nullptr;
  game::ObjectRepositioner* mover = nullptr;
  {
    // The enemy is assigned before the scope closes and the world first runs, so the component has
    // its reference from the start.
    engine::Engine::BuildScope scope(world.engine());
    enemy = &world.scene().createObject("Enemy");
    enemy->transform().setPosition({5, 0, 7});
    GameObject& object = world.scene().createObject("Repositioner");
    object.transform().setPosition({-3, 1, 2});
    mover = &object.addComponent<game::ObjectRepositioner>();
    mover->enemy = enemy;
  }
  world.runFor(1.0, kStep);
  EXPECT_EQ(mover->enemy.get(), enemy);
  EXPECT_TRUE(enemy->activeSelf());
  EXPECT_EQ(enemy->transform().position(), glm::vec3(5, 0, 7));
  EXPECT_EQ(mover->transform().position(), glm::vec3(-3, 1, 2));
  EXPECT_TRUE(mover->enabled());
}

}  // namespace
