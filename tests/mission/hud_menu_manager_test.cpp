/*
 * Takes the mission HUD through waking, reporting the level start, kits and hits, barking, and the
 * two ways a mission ends. A HudFixture has the HUD awake by the time its constructor returns. The
 * tests then call the HUD's methods, advance simulated time where an effect is delayed, and read
 * the outcome from the static MConstants flags, the HUD's own fields and the panels found by path.
 */
#include <gtest/gtest.h>

#include <set>

#include "mission/hud_scene.h"
#include "platform/ui/image.h"

using game::HudMenuManager;
using game::MConstants;
using mission_test::HudFixture;

namespace {

constexpr double kFrame = 1.0 / 60;

TEST(HudMenuManagerTest, WakingStartsAFreshMission) {
  HudFixture f(1, game::GAME_MODES::LEVEL, [] {
    // The fixture resets MConstants before it runs this callback, so leftovers set any earlier
    // would be lost. Set here, they are still in place when the HUD wakes, and it is the waking
    // that has to clear them.
    MConstants::isGameOver = true;
    MConstants::DogControlsDeactive = true;
    MConstants::Goodscounter = 3;
  });
  EXPECT_EQ(HudMenuManager::instance.get(), &f.hud());
  EXPECT_FALSE(MConstants::isGameOver);
  EXPECT_FALSE(MConstants::DogControlsDeactive);
  EXPECT_EQ(MConstants::Goodscounter, 0);
  EXPECT_FLOAT_EQ(f.hud().PlayerHealth->fillAmount(), 1.0f);
}

TEST(HudMenuManagerTest, StartReportsTheLevel) {
  HudFixture f(7);
  f.world.step();
  auto starts = engine::Analytics::eventsNamed("level_start");
  // A fatal check, because the lines below index the first event and then dereference its
  // parameter.
  ASSERT_EQ(starts.size(), 1u);
  ASSERT_NE(starts[0].parameter("level_index"), nullptr);
  EXPECT_EQ(*starts[0].parameter("level_index"), "7");
}

struct HealthCase {
  const char* name;
  float start;
  std::vector<float> kits;  // AddHealth amounts, then
  int hits;                 // doDamage calls
  float expected;
  bool ended;
};

TEST(HudMenuManagerTest, HealthIsCappedAndEndsTheMissionAtZero) {
  const HealthCase cases[] = {
      {"full health takes no more", 100, {10, 10, 10}, 0, 100, false},
      {"a kit adds its amount", 60, {30}, 0, 90, false},
      {"a kit stops at the maximum", 90, {30}, 0, 100, false},
      {"a hit takes 20", 40, {}, 1, 20, false},
      {"the last hit ends the mission", 20, {}, 1, 0, true},
      {"hits below zero end it too", 10, {}, 1, -10, true},
  };
  for (const HealthCase& c : cases) {
    SCOPED_TRACE(c.name);
    HudFixture f;
    f.world.step();
    MConstants::isPlayerWin = true;  // left over from an earlier mission
    f.hud().currentHealth = c.start;
    for (float kit : c.kits) f.hud().AddHealth(kit);
    for (int i = 0; i < c.hits; ++i) f.hud().doDamage();
    EXPECT_FLOAT_EQ(f.hud().currentHealth, c.expected);
    // The bar is clamped though the health is not: at -10 health the expected fill is 0, not -0.1.
    EXPECT_FLOAT_EQ(f.hud().PlayerHealth->fillAmount(), std::clamp(c.expected / 100, 0.0f, 1.0f));
    EXPECT_EQ(MConstants::isGameOver, c.ended);
    EXPECT_EQ(f.active("Canvas/Hud/Results"), c.ended);
    if (c.ended) {
      EXPECT_FALSE(MConstants::isPlayerWin);
      EXPECT_TRUE(f.active("Canvas/Hud/Results/Panel/Fail"));
    }
  }
}

TEST(HudMenuManagerTest, LossWithoutAnAdSchedulerShowsTheResultsAtOnce) {
  HudFixture f;
  f.world.step();
  f.hud().GameOver();
  EXPECT_TRUE(MConstants::isGameOver);
  EXPECT_TRUE(f.active("Canvas/Hud/Results"));
  EXPECT_FALSE(f.active("Canvas/Hud/Revive"));
  EXPECT_TRUE(f.active("Canvas/Hud/Results/Panel/Fail"));
}

TEST(HudMenuManagerTest, WinFreezesTheVehicleNextFrameAndShowsTheResultsAfterThreeAndAHalfSeconds) {
  HudFixture f;
  engine::Rigidbody* body = nullptr;
  {
    engine::Engine::BuildScope scope(f.world.engine());
    body = &mission_test::buildPlayer(f.world.scene());
  }
  f.world.step();
  f.hud().GameComplete();
  EXPECT_TRUE(MConstants::isPlayerWin);
  EXPECT_TRUE(MConstants::isGameOver);
  EXPECT_FALSE(body->isKinematic());
  f.world.step(kFrame);
  EXPECT_TRUE(body->isKinematic());
  // With the one frame already stepped this comes to about 3.42 s after the win, and the next run
  // takes it to about 3.62 s, so the two checks stand on either side of 3.5 s.
  f.world.runFor(3.4);
  EXPECT_FALSE(f.active("Canvas/Hud/Results"));
  f.world.runFor(0.2);
  EXPECT_TRUE(f.active("Canvas/Hud/Results"));
  EXPECT_TRUE(f.active("Canvas/Hud/Results/Panel/Win"));
}

TEST(HudMenuManagerTest, HitsAfterTheWinChangeNothing) {
  HudFixture f;
  f.world.step();
  const int gold = f.record().PlayerGold;
  f.hud().GameComplete();
  // Six hits of 20 would take 120, more than the full 100, so hits that still counted would turn
  // the win into a loss.
  for (int i = 0; i < 6; ++i) f.hud().doDamage();
  EXPECT_FLOAT_EQ(f.hud().currentHealth, 100.0f);
  EXPECT_TRUE(MConstants::isPlayerWin);
  EXPECT_FALSE(f.active("Canvas/Hud/Results"));
  f.world.runFor(3.6);
  EXPECT_TRUE(f.active("Canvas/Hud/Results/Panel/Win"));
  EXPECT_FALSE(f.active("Canvas/Hud/Results/Panel/Fail"));
  EXPECT_GE(f.record().PlayerGold - gold, 800);  // paid as a win
}

TEST(HudMenuManagerTest, TheDogBarksOneSecondInThenEveryEightToFourteenSecondsUntilTheEnd) {
  HudFixture f;
  f.world.step(kFrame);
  const double started = engine::Time::time();
  f.world.runFor(150);
  const auto& barks = f.hud().dogAudioSource->oneShots();
  // Holds for any draw: after the first bark 149 s remain, and gaps of at most 14 s fit ten more
  // into them.
  ASSERT_GE(barks.size(), 10u);
  EXPECT_NEAR(barks.front().time - started, 1.0, 2 * kFrame);
  std::set<long> gaps;
  for (std::size_t i = 1; i < barks.size(); ++i) {
    const double gap = barks[i].time - barks[i - 1].time;
    EXPECT_GE(gap, 8.0 - kFrame);
    EXPECT_LE(gap, 14.0 + 2 * kFrame);
    // Rounded to whole seconds, so that frame jitter around one fixed gap does not pass for
    // variety.
    gaps.insert(std::lround(gap));
    EXPECT_EQ(barks[i].clip, "bark");
  }
  EXPECT_GT(gaps.size(), 2u);  // drawn, not fixed

  f.hud().GameOver();
  // The 30 s that follow are more than twice the longest gap, so barking that went on would show
  // up in the count.
  const auto before = f.hud().dogAudioSource->oneShotCount();
  f.world.runFor(30);
  EXPECT_EQ(f.hud().dogAudioSource->oneShotCount(), before);
}

}  // namespace
