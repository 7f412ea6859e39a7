/*
 * Checks the mission clock: its text, the stars for the time left, and how it behaves in timed,
 * survival, untimed and free play. The level's time and kind are set before the wake, since the
 * timer starts from them. In a timed mission the label counts down while the timer's own time
 * counts up.
 */
#include <gtest/gtest.h>

#include "mission/mission_scene.h"

using engine::testkit::World;
using game::GAME_MODES;
using game::MConstants;
using game::Timer;
using mwtest::MissionScene;

namespace {

struct FormatCase {
  float seconds;
  const char* shown;
};

TEST(Timer, ShowsWholeMinutesAndSecondsWithTwoDigits) {
  // Fractions are cut, not rounded: 125.7 s is 2 * 60 + 5.7 and shows 02 : 05. Minutes go on past
  // 99 with a third digit, so 6000 s shows 100 : 00.
  const FormatCase cases[] = {
      {125.7f, "02 : 05"}, {0.0f, "00 : 00"},    {59.99f, "00 : 59"},
      {60.0f, "01 : 00"},  {119.98f, "01 : 59"}, {6000.0f, "100 : 00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Timer::format(c.seconds), c.shown) << c.seconds;
}

TEST(Timer, StarsRateTheShareOfTheLevelTimeLeft) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  m.addLevel().time = 100.0f;
  m.wake();
  world.step();
  // Driven seconds and expected stars, on both sides of each border. With 70 of 100 s driven, 30 %
  // are left and still give three stars, while 29 % give two; 15 % left give two and 14 % one.
  const std::pair<float, int> cases[] = {{70, 3}, {71, 2}, {85, 2}, {86, 1}, {0, 3}, {100, 1}};
  for (auto [driven, stars] : cases) {
    m.timer->time = driven;
    EXPECT_EQ(m.timer->getStars(), stars) << driven;
  }
}

// The same run-out is a loss by time in one kind of mission and a win in the other, so won and
// timeOver are opposites.
struct RunOutCase {
  const char* name;
  bool survival;
  bool won;
  bool timeOver;
};
// GoogleTest finds this overload by argument lookup and prints the name instead of the struct's
// bytes.
void PrintTo(const RunOutCase& c, std::ostream* os) { *os << c.name; }

class TimedMission : public ::testing::TestWithParam<RunOutCase> {};

TEST_P(TimedMission, EndsWhenTheTimeRunsOut) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  game::Level& level = m.addLevel();
  level.isTimedMission = true;
  level.isSurvivalMission = GetParam().survival;
  level.time = 10.0f;
  m.wake();
  world.runFor(9.5, 0.1);
  EXPECT_FALSE(MConstants::isGameOver);
  EXPECT_EQ(m.timerLabel->text(), "00 : 00");  // under a second left
  world.runFor(1.0, 0.1);
  EXPECT_TRUE(MConstants::isGameOver);
  EXPECT_EQ(m.timerLabel->text(), "00 : 00");
  // The last frame can overshoot the end, so the exact 0 shows that no negative rest is left.
  EXPECT_EQ(m.timer->tempTime, 0.0f);
  EXPECT_EQ(MConstants::isPlayerWin, GetParam().won);
  EXPECT_EQ(MConstants::isTimeOver, GetParam().timeOver);
  EXPECT_TRUE(m.gameOverMenu->activeSelf());
  // The clock stops with the mission.
  float driven = m.timer->time;
  world.runFor(1.0, 0.1);
  EXPECT_EQ(m.timer->time, driven);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TimedMission,
                         ::testing::Values(RunOutCase{"Timed", false, false, true},
                                           RunOutCase{"Survival", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Timer, AMissionWithoutTimeLimitKeepsShowingItsTimeLessOneFrame) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  m.addLevel().time = 120.0f;
  m.wake();
  world.runFor(3.0);
  // A running clock would be down to about 117 s by now; this one stays just under 120 s.
  EXPECT_EQ(m.timerLabel->text(), "01 : 59");
  EXPECT_NEAR(m.timer->time, 3.0f, 0.05f);  // driving time still counts
  EXPECT_FALSE(MConstants::isGameOver);
}

TEST(Timer, FreeModeCountsUpFromZero) {
  World world;
  mwtest::chooseMission(GAME_MODES::FREE);
  MissionScene m(world);
  m.wake();
  world.step();
  EXPECT_EQ(m.timerLabel->text(), "00 : 00");
  world.runFor(2.5);
  EXPECT_EQ(m.timerLabel->text(), "00 : 02");
  // Driving time starts with the vehicle, 0.4 s after the scene.
  EXPECT_NEAR(m.timer->time, 2.1f, 0.05f);
}

TEST(Timer, ARestartedAttemptGetsTheFullTimeAgain) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  game::Level& level = m.addLevel();
  level.isTimedMission = true;
  level.time = 30.0f;
  m.wake();
  // At most 24.8 of the 30 s are left, shown as 00 : 24. After the reset one frame of 0.1 s leaves
  // 29.9, shown as 00 : 29.
  world.runFor(5.2, 0.1);
  EXPECT_EQ(m.timerLabel->text(), "00 : 24");
  // Raised by hand, as this attempt has not run out, to see resetTime clear it.
  MConstants::isTimeOver = true;
  m.timer->resetTime();
  EXPECT_FALSE(MConstants::isTimeOver);
  world.runFor(0.1, 0.1);
  EXPECT_EQ(m.timerLabel->text(), "00 : 29");
}

TEST(Timer, NearlyStopsWhileTheGameIsSlowed) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  game::Level& level = m.addLevel();
  level.isTimedMission = true;
  m.wake();
  world.runFor(1.0);
  float driven = m.timer->time;
  engine::Time::setTimeScale(0.001f);
  world.runFor(10.0, 0.1);
  // Ten seconds at a scale of 0.001 add 0.01 s of driving; the margin is about twice that.
  EXPECT_NEAR(m.timer->time, driven, 0.021f);
}

}  // namespace
