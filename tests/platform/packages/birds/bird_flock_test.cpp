/*
 * Drives a flock of three birds through simulated time and checks their states, heights and
 * removal. The flock asks the takeOffWhen hook whether to fly and calls onBirdRemoved when a bird
 * has gone too far; the fixture answers both with one flag, as a game would. Clearing that flag on
 * removal is what keeps later arrivals on the ground.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/packages/birds/bird.h"
#include "platform/packages/birds/bird_flock.h"
#include "platform/testkit/world.h"

using engine::Bird;
using engine::BirdFlock;
using engine::BirdState;
using engine::GameObject;
using engine::Ref;
using engine::testkit::World;

namespace {

// The game's side of the seam: a fly flag that a trigger sets and a departing bird clears.
struct FlockScene : ::testing::Test {
  World world;
  bool flyFlag = false;
  int removals = 0;
  // Members are initialised in the order they are declared: this needs world, and flock needs
  // this.
  GameObject& flockObject = world.scene().createObject("Birds");
  BirdFlock& flock = flockObject.addComponent<BirdFlock>();
  // Refs rather than pointers, because a removed bird's entry then tests as false.
  std::vector<Ref<Bird>> birds;

  void SetUp() override {
    flock.takeOffWhen = [this] { return flyFlag; };
    flock.onBirdRemoved = [this] {
      ++removals;
      flyFlag = false;
    };
    for (int i = 0; i < 3; ++i) {
      GameObject& go = world.scene().createObject("Bird", &flockObject.transform());
      go.transform().setPosition({i * 2.0f, 0, 0});
      auto& bird = go.addComponent<Bird>();
      bird.removeDistance = i == 0 ? 40.0f : 1000.0f;  // the first leaves range early
      birds.emplace_back(&bird);
    }
  }
};

TEST_F(FlockScene, SitsUntilTheHookSaysFlyThenClimbsAway) {
  // Undoes the short range from SetUp, so all three birds stay for the whole test.
  birds[0]->removeDistance = 1000.0f;
  world.runFor(2.0);
  for (const auto& bird : birds) {
    EXPECT_EQ(bird->state(), BirdState::Perched);
    EXPECT_EQ(bird->transform().position().y, 0.0f);
  }
  flyFlag = true;
  world.runFor(1.0);
  for (const auto& bird : birds) {
    EXPECT_EQ(bird->state(), BirdState::TakingOff);
    EXPECT_NEAR(bird->transform().position().y, 3.0f, 0.1f) << "climbing at 3 units a second";
  }
  world.runFor(5.0);
  for (const auto& bird : birds) {
    EXPECT_EQ(bird->state(), BirdState::Gliding);
    // Six seconds at 3 units a second would reach 18, so the climb has ended at 15. The tolerance
    // covers the bobbing of the glide.
    EXPECT_NEAR(bird->transform().position().y, 15.0f, bird->bobAmplitude + 1e-3f);
  }
}

TEST_F(FlockScene, ABirdOutOfRangeRemovesItselfAndCallsTheHookOnce) {
  flyFlag = true;
  ASSERT_TRUE(world.runUntil([&] { return removals > 0; }, 20.0));
  // One further step gives a wrong second call the chance to show up in the count.
  world.step();
  EXPECT_EQ(removals, 1);
  EXPECT_FALSE(flyFlag) << "the hook cleared the game's flag";
  EXPECT_FALSE(birds[0]) << "the bird is gone";
  EXPECT_EQ(flock.birdCount(), 2);

  // The flag is down: the others fly on, and a bird that arrives now stays put.
  GameObject& late = world.scene().createObject("Late", &flockObject.transform());
  auto& latecomer = late.addComponent<Bird>();
  world.runFor(2.0);
  // A lowered flag does not bring down birds already in the air; it is just the perched ones that
  // wait for it.
  EXPECT_EQ(birds[1]->state(), BirdState::Gliding);
  EXPECT_EQ(latecomer.state(), BirdState::Perched);
  EXPECT_EQ(removals, 1);
}

}  // namespace
