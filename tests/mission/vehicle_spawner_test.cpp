/*
 * Checks how the vehicle comes into play: which one is spawned and where, how it is put back, and
 * what the spawner sets up for the camera, the buttons, the reset offer, the quality level and the
 * driving packages. Every test calls chooseMission first and prepares saved progress and levels
 * before the wake, because the spawner works from them as it starts. Later steps meet in two
 * shared references: ResetCar moves the spawner's current vehicle to the checkpoints' resetPoint,
 * and switchVehicle changes which vehicle that is.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "mission/OverturnWatch.h"
#include "mission/mission_scene.h"
#include "monetization/AdmobAdListener.h"
#include "monetization/AdsManager.h"
#include "monetization/InternetCheck.h"
#include "platform/core/scene_manager.h"
#include "platform/media/quality_settings.h"
#include "platform/packages/birds/bird_flock.h"
#include "platform/packages/racecar/ai_race_car.h"
#include "platform/packages/racecar/race_car_hooks.h"
#include "platform/packages/vehicle/car_controller.h"
#include "platform/packages/vehicle/vehicle_settings.h"

using engine::GameObject;
using engine::testkit::World;
using game::GAME_MODES;
using game::MConstants;
using mwtest::MissionScene;

namespace {

// Rounds to thousandths, so that positions can be compared with == in spite of small float errors:
// 0.9996 becomes 1.
glm::vec3 near(glm::vec3 v) { return glm::round(v * 1000.0f) / 1000.0f; }

TEST(VehicleSpawner, LevelModeSpawnsTheLevelsVehicleAboveItsMarkerAndMakesItTheRevivePoint) {
  World world;
  mwtest::chooseMission(GAME_MODES::LEVEL, 1);
  MissionScene m(world);
  game::Level& level = m.addLevel({12, 0, 30});
  level.thisLevelCarIndex = 1;
  m.spawner->selectedCarIndex = 0;  // the garage's choice does not count in a mission
  m.wake();
  world.step();

  GameObject* car = m.player();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->name(), "Vehicle1");
  EXPECT_EQ(near(car->transform().position()), glm::vec3(12, 1, 30));
  EXPECT_EQ(m.spawner->playerTransform.get(), &car->transform());
  EXPECT_EQ(m.spawner->count, 1);
  // The marker is hidden but lives on as the revive point, so spawning must not destroy it.
  EXPECT_FALSE(level.LastKnownPosition->activeSelf());
  EXPECT_EQ(m.checkpoints->resetPoint.get(), level.LastKnownPosition.get());
  EXPECT_EQ(m.camera->playerVehicle(), &car->transform());
  ASSERT_EQ(m.buttons->vehicles.size(), 1u);
  EXPECT_EQ(m.buttons->vehicles[0].get(), car->getComponent<engine::vehicle::CarController>());
}

TEST(VehicleSpawner, FreeModeSpawnsTheGarageVehicleAtARandomFreePointAfterPointFourSeconds) {
  World world;
  mwtest::chooseMission(GAME_MODES::FREE);
  // The saved vehicle number counts from 1 and the spawner's index from 0, so 1 gives index 0 and
  // the name Vehicle0.
  mwtest::progress().playerData.CurrentSelectedVehicle = 1;
  MissionScene m(world);
  m.wake();
  EXPECT_EQ(m.spawner->selectedCarIndex, 0);
  // Stops just short of the 0.4 s delay, when no vehicle may exist yet; the 0.2 s that follow
  // cover the spawn itself.
  world.runFor(0.35);
  EXPECT_EQ(m.player(), nullptr);
  ASSERT_TRUE(world.runUntil([&] { return m.player() != nullptr; }, 0.2));
  EXPECT_NEAR(engine::Time::time(), 0.4, 0.05);

  GameObject* car = m.player();
  EXPECT_EQ(car->name(), "Vehicle0");
  glm::vec3 at = near(car->transform().position());
  bool onAPoint = false;
  // The free points stand at x = 100, 120 and 140. The pick is random, so the test accepts
  // whichever was taken.
  for (int i = 0; i < 3; ++i) onAPoint |= at == glm::vec3(100.0f + 20.0f * i, 1, 50);
  EXPECT_TRUE(onAPoint) << at.x << " " << at.y << " " << at.z;
  EXPECT_FALSE(m.levels->freeModeSpawnPoint->activeSelf());
  EXPECT_TRUE(m.levels->freeModeLevel->activeSelf());
  // Free driving has no revive point until a free checkpoint is passed.
  EXPECT_EQ(m.checkpoints->resetPoint.get(), nullptr);
}

struct TiltCase {
  const char* name;
  glm::vec3 euler;
  float heading;  // degrees about the up axis that the vehicle keeps
};
void PrintTo(const TiltCase& c, std::ostream* os) { *os << c.name; }

class SpawnTilt : public ::testing::TestWithParam<TiltCase> {};

TEST_P(SpawnTilt, KeepsOnlyTheHeadingOfTheMarker) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  game::Level& level = m.addLevel();
  level.LastKnownPosition->transform().setEulerAngles(GetParam().euler);
  m.wake();
  world.step();
  // A rotation with x and z at exactly 0 is a pure turn about the up axis, so the vehicle starts
  // level however the marker is tilted.
  glm::quat q = m.spawner->lastKnownRot;
  EXPECT_EQ(q.x, 0.0f);
  EXPECT_EQ(q.z, 0.0f);
  // Dropping x and z shortens a tilted quaternion, so it has to be brought back to length 1. The
  // marker turned 180 degrees about x is the hard case: next to nothing remains in y and w, and a
  // valid rotation with heading 0 is still expected.
  EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
  glm::vec3 forward = m.player()->transform().forward();
  EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
  // The heading is measured from +z towards +x: a forward of (1, 0, 0) gives 90 degrees, and -45
  // lies between +z and -x.
  EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), GetParam().heading, 0.01f);
}

// For the rolled marker, the 15 degree roll shrinks y and w alike, by the cosine of 7.5 degrees.
// Their ratio stays the same, and with it the heading of -45.
INSTANTIATE_TEST_SUITE_P(Markers, SpawnTilt,
                         ::testing::Values(TiltCase{"Level", {0, 90, 0}, 90},
                                           TiltCase{"PitchedUp", {20, 0, 0}, 0},
                                           TiltCase{"RolledAndTurned", {0, -45, 15}, -45},
                                           TiltCase{"UpsideDown", {180, 0, 0}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VehicleSpawner, ResetCarPutsTheVehicleStillAtTheRevivePointAndLeavesItWithoutOne) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  m.addLevel({0, 0, 0});
  GameObject& point = world.scene().createObject("RevivePoint");
  point.transform().setPosition({40, 2, -8});
  point.transform().setEulerAngles({0, 180, 0});
  m.wake();
  world.runFor(0.5);
  GameObject& car = *m.player();
  auto* body = car.getComponent<engine::Rigidbody>();
  // The speed and the text below are set up first, so that their being gone afterwards can only
  // come from ResetCar.
  body->setVelocity({5, 0, 5});
  m.reviveText->setText("Tap Here to Revive");

  m.checkpoints->resetPoint = &point;
  m.spawner->ResetCar();
  EXPECT_EQ(body->velocity(), glm::vec3(0));
  // The point's height of 2 gains 0.2 here, less than the full unit of the first spawn.
  EXPECT_EQ(near(car.transform().position()), glm::vec3(40, 2.2f, -8));
  EXPECT_NEAR(car.transform().eulerAngles().y, 180.0f, 0.01f);
  EXPECT_EQ(m.reviveText->text(), "");

  m.checkpoints->resetPoint = nullptr;
  // A place that is neither the level's marker nor the former point, so that a move to either
  // would show.
  car.transform().setPosition({3, 0.5f, 3});
  m.spawner->ResetCar();
  EXPECT_EQ(near(car.transform().position()), glm::vec3(3, 0.5f, 3));
}

TEST(VehicleSpawner, AfterASwitchTheReviveAndTheOverturnOfferActOnTheNewVehicle) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  m.addLevel({0, 0, 0});
  GameObject& point = world.scene().createObject("RevivePoint");
  point.transform().setPosition({40, 2, -8});
  GameObject& next = engine::instantiate(mwtest::vehiclePrefab("SpareVehicle"), {30, 0.3f, 0}, {});
  next.addComponent<game::OverturnWatch>();
  // Waits inactive until the switch, so that it does not run beside the first vehicle.
  next.setActive(false);
  m.wake();
  world.runFor(0.5);
  // A Ref can be tested after the object is gone, where a plain pointer would dangle; the check
  // after the next step relies on this.
  engine::Ref<GameObject> old = m.player();
  // What the switch point does: the old vehicle goes, the waiting one takes over.
  engine::destroy(*old);
  next.setActive(true);
  m.spawner->switchVehicle(next.getComponent<engine::vehicle::CarController>());
  world.step();
  ASSERT_FALSE(old);
  EXPECT_EQ(m.spawner->playerTransform.get(), &next.transform());

  m.checkpoints->resetPoint = &point;
  m.spawner->ResetCar();
  EXPECT_EQ(near(next.transform().position()), glm::vec3(40, 2.2f, -8));

  next.getComponent<engine::Rigidbody>()->setKinematic(true);  // held on its roof
  next.transform().setEulerAngles({0, 0, 180});
  world.runFor(2.5);
  // ResetCar has just emptied this text, so the offer must be a new one, made for the second
  // vehicle.
  EXPECT_EQ(m.reviveText->text(), "Tap Here to Revive") << "the upset vehicle is offered a reset";
}

// The ad scheduler with its adapter; the connectivity answer is set, not probed.
void adScheduler(World& world, bool online) {
  engine::Scene& s = world.scene();
  s.createObject("AdsManager").addComponent<game::AdsManager>();
  s.createObject("AdmobAdListener").addComponent<game::AdmobAdListener>();
  GameObject& probe = s.createObject("InternetCheck");
  // With its object inactive the component is not left to probe or register for itself, so both
  // the answer and Instance are set by hand.
  probe.setActive(false);
  auto& check = probe.addComponent<game::InternetCheck>();
  check.isInternetAvailable = online;
  game::InternetCheck::Instance = &check;
}

TEST(VehicleSpawner, EveryThirdResetInfoOffersTheAdWhenOneCanBeShown) {
  struct Case {
    const char* name;
    bool scheduler;
    bool online;
    const char* everyThird;
  };
  const Case cases[] = {{"NoScheduler", false, false, "Tap Here to Revive"},
                        {"Offline", true, false, "Tap Here to Revive"},
                        {"Online", true, true, "Watch Ad to Revive"}};
  for (const auto& c : cases) {
    // A new world and scene for each case, so that the count of calls starts again from 0.
    World world;
    mwtest::chooseMission();
    // Created before the mission scene, so that the scheduler is already there when the spawner
    // wakes.
    if (c.scheduler) adScheduler(world, c.online);
    MissionScene m(world);
    m.addLevel();
    m.wake();
    world.step();
    // Hidden first, to see that showResetInfo brings the button up.
    m.resetBtn->setActive(false);
    // Nine calls make three rounds: calls 3, 6 and 9 may offer the ad, and the others never do.
    // The counter is not set back after a round, so it ends at 9.
    for (int i = 1; i <= 9; ++i) {
      m.spawner->showResetInfo();
      EXPECT_EQ(m.reviveText->text(), i % 3 == 0 ? c.everyThird : "Tap Here to Revive")
          << c.name << " call " << i;
    }
    EXPECT_TRUE(m.resetBtn->activeSelf());
    EXPECT_EQ(m.spawner->countAd, 9);
  }
}

TEST(VehicleSpawner, MissionWithoutALevelEntryLogsOneLineAndSpawnsNothing) {
  World world;
  // Levels are stored from 0, so mission 5 looks for entry 4, while only entry 0 is added below.
  mwtest::chooseMission(GAME_MODES::LEVEL, 5);
  MissionScene m(world);
  m.addLevel();
  m.wake();
  world.step();
  m.spawner->Spawn();
  EXPECT_EQ(m.player(), nullptr);
  EXPECT_EQ(m.spawner->count, 0);
  int lines = 0;
  for (const auto& line : world.logLines())
    lines += line.find("Levels has no entry 4") != std::string::npos;
  // One from the controller when the scene starts, one from this call.
  EXPECT_EQ(lines, 2);
}

TEST(VehicleSpawner, AHandlingPresetIsAppliedByReloadingTheScene) {
  World world;
  mwtest::chooseMission();
  int builds = 0;
  // Each load runs this builder, so a second build is the proof of a reload.
  engine::SceneManager::registerScene("Offroad_Jeep_Env", 1, [&](engine::Scene& s) {
    ++builds;
    s.createObject("Spawner").addComponent<game::VehicleSpawner>();
  });
  engine::SceneManager::loadScene("Offroad_Jeep_Env");
  world.step();
  ASSERT_EQ(builds, 1);
  auto& settings = engine::vehicle::VehicleSettings::current();
  game::VehicleSpawner::instance->SelectBehavior(6);  // there is no seventh preset
  game::VehicleSpawner::instance->InitBehavior();
  // With an index outside the presets, InitBehavior must not ask for a reload.
  EXPECT_FALSE(engine::SceneManager::isLoading());
  game::VehicleSpawner::instance->SelectBehavior(3);
  game::VehicleSpawner::instance->InitBehavior();
  // The preset is stored at once, while the reload is still to come. It has to be read before the
  // steps below, because the new scene's spawner sets it back to 0.
  EXPECT_EQ(settings.behaviorIndex(), 3);
  world.step();
  world.step();
  EXPECT_EQ(builds, 2);
  // The new scene's spawner starts on the simulator preset again.
  EXPECT_EQ(settings.behaviorIndex(), 0);
}

TEST(VehicleSpawner, QualityFollowsTheSavedSetting) {
  for (bool high : {true, false}) {
    World world;
    mwtest::chooseMission();
    mwtest::progress().playerData.isHighQuality = high;
    MissionScene m(world);
    m.wake();
    // Read right after the wake, without a step, so the setting has to be applied while the scene
    // wakes.
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), high ? 6 : 2);
  }
}

TEST(VehicleSpawner, InstallsTheGameHooksOfTheDrivingPackages) {
  World world;
  mwtest::chooseMission(GAME_MODES::LEVEL, 4);
  mwtest::progress().playerData.Rank = 3;
  MissionScene m(world);
  // Mission 4 uses entry 3, so four levels have to exist for the vehicle to be spawned.
  m.addLevel();
  m.addLevel();
  m.addLevel();
  m.addLevel();
  GameObject& flockObject = world.scene().createObject("Flock");
  flockObject.setActive(false);  // hooked although its block is not shown yet
  auto& flock = flockObject.addComponent<engine::BirdFlock>();
  m.wake();
  world.step();

  auto& settings = engine::vehicle::VehicleSettings::current();
  // An unset hook has to stop the test here, before it is called.
  ASSERT_TRUE(settings.missionOver);
  EXPECT_FALSE(settings.missionOver());
  MConstants::isGameOver = true;
  // The second answer differs from the first, so the hook must read the flag at each call and not
  // keep the value from when it was installed.
  EXPECT_TRUE(settings.missionOver());

  ASSERT_TRUE(flock.takeOffWhen && flock.onBirdRemoved);
  EXPECT_FALSE(flock.takeOffWhen());
  MConstants::Isbirfly = true;
  EXPECT_TRUE(flock.takeOffWhen());
  // The removal hook clears the flag that sets the flock off; otherwise takeOffWhen would go on
  // answering true.
  flock.onBirdRemoved();
  EXPECT_FALSE(MConstants::Isbirfly);

  // The orbit mode hides the camera tutorial on level 4 and shows it elsewhere.
  m.cameraTutorial->setActive(true);
  m.camera->setCameraMode(engine::vehicle::CameraMode::ORBIT);
  EXPECT_FALSE(m.cameraTutorial->activeSelf());
  MConstants::CurrentLevelNumber = 2;
  // The camera is already in ORBIT, so it leaves that mode first to make the next call a real
  // change. The level number is changed before it, so the hook has to look at the current level.
  m.camera->setCameraMode(engine::vehicle::CameraMode::TPS);
  m.camera->setCameraMode(engine::vehicle::CameraMode::ORBIT);
  EXPECT_TRUE(m.cameraTutorial->activeSelf());
}

struct RankCase {
  const char* name;
  int rank;
  float topSpeed;
  float expected;
};
void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

class OpponentTopSpeed : public ::testing::TestWithParam<RankCase> {};

TEST_P(OpponentTopSpeed, RisesByATenthPerRankUpTo200) {
  World world;
  mwtest::chooseMission();
  mwtest::progress().playerData.Rank = GetParam().rank;
  MissionScene m(world);
  // The scene wakes before the opponent is made, so that the spawner's hooks are in place when the
  // car starts.
  m.wake();
  GameObject& opponent = world.scene().createObject("Opponent");
  engine::vehicle::buildCar(opponent);
  auto& car = opponent.addComponent<engine::racecar::AIRaceCar>();
  // Set before the first step, since the rank is applied to the speed as the car starts.
  car.topSpeed = GetParam().topSpeed;
  world.step();
  EXPECT_FLOAT_EQ(car.topSpeed, GetParam().expected);
}

// The speed grows by a tenth of its own value per rank: 120 * 1.1 = 132 at rank 1 and 120 * 1.3 =
// 156 at rank 3. Rank 10 would double 120 to 240 and is held at 200, while rank 0 leaves 90
// unchanged.
INSTANTIATE_TEST_SUITE_P(Ranks, OpponentTopSpeed,
                         ::testing::Values(RankCase{"RankOne", 1, 120, 132},
                                           RankCase{"RankThree", 3, 120, 156},
                                           RankCase{"CappedAt200", 10, 120, 200},
                                           RankCase{"RankZero", 0, 90, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
