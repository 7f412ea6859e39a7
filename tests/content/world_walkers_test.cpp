/*
 * Two tests build sets with the content builders, run a test world in steps of kStep and read the
 * outcome from the objects and the world's log. The first hands a dog and a parked vehicle to the
 * mission and steers the dog to the door by the input axis, after which play must begin. The
 * second needs no mission: a walker and two cars stand under one shifted root and are checked
 * after given times.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/world/DogOnFoot.h"
#include "content/world/Scenery.h"
#include "platform/device/input.h"
#include "platform/media/animator.h"
#include "platform/physics/capsule_collider.h"
#include "world_stage.h"

using namespace game::content;
using engine::GameObject;
using engine::testkit::World;
using world_stage::kStep;
using world_stage::Road;

namespace {

int linesWith(const World& world, const std::string& text) {
  int n = 0;
  for (const auto& line : world.logLines()) n += line == text;
  return n;
}

TEST(DogOnFoot, WalkedIntoTheParkedVehicleItClimbsInAndPlayStartsOnce) {
  World world;
  Road road(world);
  game::Level& level = *road.level;
  level.LastKnownPosition->transform().setPosition({0, 0, 20});
  level.dogLevel = true;
  level.dogPosition = &addMarker(level.gameObject(), "DogStart", {.position = {-2.5f, 0, 12}});
  DogOnFootRefs dog = addDogOnFoot(*road.root, "DogOnFoot", {});
  GameObject& parked = addChild(*road.root, "Parked");
  parked.setActive(false);
  CarEntryRefs entry = addCarEntry(parked);
  road.m.levels->dogs.emplace_back(dog.dog);
  road.m.levels->dummyCars.emplace_back(&parked);
  road.m.levels->ThirdPersonAnim = dog.rig;
  // Road::open() would throw here: it waits 2 seconds for a player, and there is none until the
  // dog has climbed in.
  road.m.wake();
  world.runFor(0.2, kStep);
  ASSERT_TRUE(dog.dog->activeSelf());
  EXPECT_EQ(dog.onFoot->cam1.get(), dog.rig.get()) << "the rig of the scene";
  EXPECT_EQ(road.m.player(), nullptr) << "play waits for the dog";

  engine::Input::setAxis("Vertical", 1.0f);  // straight on to the door
  bool climbing = world.runUntil([&] { return dog.follower->enabled(); }, 8.0, kStep);
  // Released before the assertion, which leaves the test on failure and would leave the axis held.
  engine::Input::setAxis("Vertical", 0.0f);
  ASSERT_TRUE(climbing) << "never reached the door, at z " << dog.dog->transform().position().z;
  EXPECT_FALSE(entry.entry->activeSelf());
  EXPECT_FALSE(dog.rig->activeSelf());
  EXPECT_TRUE(dog.entryCamera->activeSelf());
  EXPECT_FALSE(dog.dog->getComponent<engine::CapsuleCollider>()->enabled());
  EXPECT_TRUE(dog.dog->getComponent<engine::Animator>()->getBool("walk"));
  EXPECT_EQ(dog.follower->PathSource.get(), entry.path.get());

  ASSERT_TRUE(world.runUntil([&] { return road.m.player() != nullptr; }, 5.0, kStep));
  // The extra second gives a second start time to show up in the counts below.
  world.runFor(1.0, kStep);
  EXPECT_EQ(linesWith(world, "Path Ended"), 1);
  EXPECT_EQ(engine::findGameObjectsWithTag("Player").size(), 1u) << "play started once";
  EXPECT_FALSE(dog.dog->activeSelf());
}

TEST(Scenery, TheWorkerWalksItsRoundAndTheCarsDriveWhenTheirClipSaysSo) {
  World world;
  GameObject& root = addRoot(world.scene(), "World");
  root.transform().setPosition({100, 0, 0});  // poses below are the set's own
  WorkerRefs worker =
      addWorker(root, "Worker", {}, {.points = {{0, 0, 0}, {3, 0, 0}}, .speed = 0.1f});
  SceneryCarRefs early = addSceneryCar(root, "EarlyCar", {.position = {0, 0, 10}},
                                       {.target = {0, 0, 20}, .speed = 10.0f, .startAfter = 0.5f});
  SceneryCarRefs waiting = addSceneryCar(root, "WaitingCar", {.position = {10, 0, 10}},
                                         {.target = {20, 0, 0}, .startAfter = std::nullopt});
  int rounds = 0;  // times the worker set off again from its last point
  auto run = [&](double seconds) {
    // The half step absorbs rounding in the summed t: 0.4 seconds is 20 steps, not 21.
    for (double t = 0; t + kStep / 2 < seconds; t += kStep) {
      int before = worker.walk->counter;
      world.step(kStep);
      rounds += before == 1 && worker.walk->counter == 0;
    }
  };
  run(0.4);
  EXPECT_EQ(early.car->transform().position(), glm::vec3(100, 0, 10));
  run(3.0);
  // The target counts from the car's own start: z 10 + 20 - 2 gives 28. Those 18 units take 1.8
  // seconds at speed 10, so a start at 0.5 is over well before 3.4.
  EXPECT_NEAR(glm::distance(early.car->transform().position(), glm::vec3(100, 0, 28)), 0.0f, 0.2f)
      << "2 units short of its target";
  EXPECT_FALSE(early.mover->moveNext);
  EXPECT_EQ(waiting.car->transform().position(), glm::vec3(110, 0, 10)) << "told by nothing";
  waiting.mover->moveNext = true;
  run(3.0);
  EXPECT_NEAR(waiting.car->transform().position().x, 128.0f, 0.2f);
  // A round of 6 units takes 1.2 seconds, so the 6.4 seconds run so far hold five; four leaves
  // slack.
  EXPECT_GE(rounds, 4) << "3 units there and back at 5 units a second, round and round";
  EXPECT_GE(linesWith(world, "ended2"), 1);
}

}  // namespace
