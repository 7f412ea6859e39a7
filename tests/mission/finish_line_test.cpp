/*
 * Drives cars through a small lap circuit and checks how laps, finishing positions and wrong-way
 * crossings decide a mission. Each test builds the world, the mission and the circuit, wakes the
 * scene, steps once, and then moves cars over the arming trigger and the lap line. The arming
 * trigger sets a flag on the line's controller, and the player's next crossing of the line uses it
 * up. Results are read from the level manager, the game-over menu and the static MConstants flags,
 * which outlive a single World, so tests that depend on an old value set it themselves.
 */
#include <gtest/gtest.h>

#include "mission/FinishLineController.h"
#include "mission/FinishPointMechanism.h"
#include "mission/mission_scene.h"
#include "world/ExplosionController.h"

using engine::GameObject;
using engine::testkit::World;
using game::FinishLineController;
using game::FinishPointMechanism;
using game::MConstants;
using mwtest::MissionScene;
using mwtest::passThrough;

namespace {

// Both points sit half a unit above the route points that Circuit creates, at z = 0 and z = 60.
// Move a trigger and its constant together, or the cars will miss it.
constexpr glm::vec3 kLine{0, 0.5f, 0};
constexpr glm::vec3 kArming{0, 0.5f, 60};

// A lap mission: the lap line at the origin (the controller first, then the lap counter),
// and the arming trigger half a lap away behind its hurdle.
struct Circuit {
  // Construct this after the MissionScene and before m.wake(), so that the triggers and the hurdle
  // link exist when the scene wakes.
  Circuit(World& world, MissionScene& m) {
    m.addLevel({0, 0, -30});
    engine::Scene& s = world.scene();
    line = &mwtest::routePoint(s, nullptr, "LapLine", {0, 0, 0});
    controller = &line->addComponent<FinishLineController>();
    line->addComponent<FinishPointMechanism>();
    GameObject& arming = mwtest::routePoint(s, nullptr, "Arming", {0, 0, 60});
    arming.addComponent<FinishPointMechanism>().isfinishLineCorectChecker = true;
    hurdle = &s.createObject("Hurdle");
    arming.getComponent<FinishPointMechanism>()->hurdle = hurdle;
  }
  GameObject* line;
  FinishLineController* controller;
  GameObject* hurdle;
};

// The order matters: the line must come after the arming trigger, because an unarmed crossing by
// the player counts as wrong-way driving and loses the mission.
void lap(World& world, GameObject& car) {
  passThrough(world, car, kArming);
  passThrough(world, car, kLine);
}

TEST(FinishLine, TheThirdArmedLapEndsTheRaceWonInFirstPlace) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  Circuit c(world, m);
  m.wake();
  world.step();
  GameObject& car = *m.player();

  // The first lap is driven in two halves so the flag can be seen between them: set by arming,
  // cleared again by the line.
  passThrough(world, car, kArming);
  EXPECT_TRUE(c.controller->isValidFinishLineCrossing);
  EXPECT_FALSE(c.hurdle->activeSelf());
  passThrough(world, car, kLine);
  EXPECT_FALSE(c.controller->isValidFinishLineCrossing);
  EXPECT_EQ(m.levels->PlayerLaps, 1);
  lap(world, car);
  EXPECT_EQ(m.levels->PlayerLaps, 2);
  EXPECT_FALSE(MConstants::isGameOver);
  lap(world, car);
  EXPECT_EQ(m.levels->PlayerLaps, 3);
  EXPECT_EQ(m.levels->PlayerPosition, 1);
  // The clock is read after lap() has returned, a little later than the crossing itself, hence the
  // tolerance.
  EXPECT_NEAR(m.levels->endTime, engine::Time::time(), 0.2f);
  EXPECT_TRUE(MConstants::isPlayerWin);
  EXPECT_TRUE(MConstants::isGameOver);
  EXPECT_TRUE(m.gameOverMenu->activeSelf());
}

TEST(FinishLine, AnOpponentFinishingFirstMakesTheRaceALossWhateverTheLastMissionLeft) {
  World world;
  mwtest::chooseMission();
  MConstants::isPlayerWin = true;  // the last mission was won
  MissionScene m(world);
  Circuit c(world, m);
  GameObject& rival = mwtest::opponent(world.scene(), "Rival", {-150, 0.5f, -100});
  auto& driver = rival.addComponent<engine::racecar::AIRaceCar>();
  m.wake();
  world.step();
  // Opponents need no arming: three bare crossings of the line give three laps, where the same
  // move by the player would lose the mission.
  for (int i = 0; i < 3; ++i) passThrough(world, rival, kLine);
  EXPECT_EQ(driver.currentLap, 3);
  EXPECT_EQ(m.levels->totalVehicleReachedBeforePlayer, 1);
  EXPECT_TRUE(driver.inBrakeZone);
  EXPECT_GT(driver.endTime, 0.0f);
  // The opponents never arm anything.
  passThrough(world, rival, kArming);
  EXPECT_FALSE(c.controller->isValidFinishLineCrossing);

  GameObject& car = *m.player();
  for (int i = 0; i < 3; ++i) lap(world, car);
  // Position is one more than the number of vehicles already home: one rival gives 2, and any
  // place but first is a loss even with all three laps driven.
  EXPECT_EQ(m.levels->PlayerPosition, 2);
  EXPECT_FALSE(MConstants::isPlayerWin);
  EXPECT_TRUE(m.gameOverMenu->activeSelf());
}

struct WrongWayCase {
  const char* name;
  bool explosion;
  // Seconds of engine time from the crossing to the game-over menu.
  double lossAfter;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const WrongWayCase& c, std::ostream* os) { *os << c.name; }

class WrongWay : public ::testing::TestWithParam<WrongWayCase> {};

TEST_P(WrongWay, CrossingTheLineUnarmedLosesTheMission) {
  World world;
  mwtest::chooseMission();
  MConstants::isPlayerWin = true;
  MissionScene m(world);
  Circuit c(world, m);
  GameObject* flash = nullptr;
  if (GetParam().explosion) {
    GameObject& gate = world.scene().createObject("Gate");
    auto& explosion = gate.addComponent<game::ExplosionController>();
    flash = &world.scene().createObject("Flash", &gate.transform());
    // Hidden at first, so that finding it active after the crossing shows that the explosion was
    // set off.
    flash->setActive(false);
    explosion.particle = flash;
  }
  m.wake();
  world.step();
  GameObject& car = *m.player();
  // The car is placed by hand rather than with passThrough, so the crossing falls within two steps
  // of 0.02 s. The time taken below is then at most 0.04 s late, inside the 0.05 tolerance.
  car.transform().setPosition(kLine);
  world.step(0.02);
  world.step(0.02);
  double crossed = engine::Time::time();
  EXPECT_FALSE(MConstants::isPlayerWin);
  EXPECT_EQ(m.levels->PlayerLaps, 0);
  if (flash) {
    EXPECT_TRUE(flash->activeSelf());
  }
  // The limit of 6 s leaves room for the longer delay of 5 s. The assertion stops the test on a
  // timeout, before the delay is measured.
  ASSERT_TRUE(world.runUntil([&] { return m.gameOverMenu->activeSelf(); }, 6.0));
  EXPECT_NEAR(engine::Time::time() - crossed, GetParam().lossAfter, 0.05);
  EXPECT_FALSE(MConstants::isPlayerWin);
}

INSTANTIATE_TEST_SUITE_P(Scenes, WrongWay,
                         ::testing::Values(WrongWayCase{"WithoutExplosion", false, 1.0},
                                           WrongWayCase{"WithExplosion", true, 5.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FinishLine, DrivingOnAfterTheRaceKeepsItsResult) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  Circuit c(world, m);
  m.wake();
  world.step();
  GameObject& car = *m.player();
  for (int i = 0; i < 3; ++i) lap(world, car);
  ASSERT_TRUE(MConstants::isPlayerWin);
  // The third lap used up its arming, so this crossing is unarmed. Running 1.5 s outlasts the 1 s
  // wrong-way delay, so a late loss would show up here.
  passThrough(world, car, kLine);
  world.runFor(1.5);
  EXPECT_TRUE(MConstants::isPlayerWin);
  EXPECT_EQ(m.levels->PlayerLaps, 3);
}

}  // namespace
