// The world sets in the environment scenes: each built under the level whose mission it
// belongs to and awake only while that level is played; the crane, pick-up, survival and
// lap missions played through them; the free-driving area with its blocks, coins and
// checkpoints.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "content/FreeDriving.h"
#include "content/environment/GroundArea.h"
#include "content/environment_stage.h"
#include "content/mission_sets_fixture.h"
#include "mission/CheckPointController.h"
#include "mission/GoodsCopntroller.h"
#include "mission/HudMenuManager.h"
#include "mission/Level.h"
#include "mission/LevelsManager.h"
#include "mission/VehicleSpawner.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "state/MConstants.h"

using engine::GameObject;
using game::MConstants;
using game::content::GameContent;

namespace {

// Joins the embedded catalogue with the fixture's missions and free-driving data, so the tests
// know which sets each level holds. Both parsers get the number of vehicles. The free-driving part
// must be assigned after the missions, because assigning the missions replaces the whole object,
// its free member included.
std::shared_ptr<const GameContent> setsContent() {
  GameContent content{.catalogue = game::content::Catalogue::embedded(), .missions = {}};
  const std::size_t vehicles = content.catalogue.vehicles.size();
  content.missions =
      game::content::Missions::parse(mission_sets::missions().dump(), "m.json", vehicles);
  content.missions.free =
      game::content::parseFreeDriving(mission_sets::freeDriving().dump(), "f.json", vehicles);
  return std::make_shared<const GameContent>(std::move(content));
}

class LevelSets : public EnvironmentStage {
 public:
  // Level numbers in these tests therefore mean the fixture's missions, not the embedded ones.
  LevelSets() : EnvironmentStage(setsContent()) {}
  bool shown(std::string_view path) { return at(path).activeInHierarchy(); }
  bool drivingControlsShown() {
    // Reads the gas pedal's own switch and stands for the whole set of controls; a hidden parent
    // would not show up here.
    return game::VehicleSpawner::instance->mobileButtons->gas->gameObject().activeSelf();
  }
};

// One of each kind of set of level 1, by its path under the level.
const char* const kLevelOneSets[] = {"CranePosition",       "Crane",
                                     "CraneHandover",       "IntroCamera1",
                                     "World/Coins/Coin2",   "World/HealthKits/HealthKit1",
                                     "World/Water1",        "World/Landslide1",
                                     "World/Ramp1",         "World/SwitchCar1",
                                     "World/Balls1",        "World/BirdFlock1",
                                     "World/GlidingBirds1", "World/Deer1",
                                     "World/SceneryCar1",   "World/Worker1",
                                     "World/CutIn1"};

TEST_F(LevelSets, EachSetIsBuiltUnderItsLevelAndWakesOnlyWithIt) {
  // Plays level 4 so that level 1 is built but not played, which is the state its sets are checked
  // in.
  play(4);
  for (const char* set : kLevelOneSets) {
    const std::string path = std::string("Levels/Level1/") + set;
    // Existence is asserted first, so that a set that was never built is not mistaken for one that
    // sleeps.
    ASSERT_NE(world.find(path), nullptr) << path;
    EXPECT_FALSE(shown(path)) << path << " wakes while level 4 is played";
  }
  EXPECT_TRUE(shown("Levels/Level4/World/Coins/Coin1"));
  // Skip buttons sit on the shared canvas, outside the levels, so they do not sleep with their
  // level and need switching of their own.
  EXPECT_FALSE(shown("Canvas/Hud/SkipCrane1"));
  EXPECT_TRUE(shown("Canvas/Hud/SkipCrane4"));

  const glm::vec3 car = at("Levels/Level1/World/SceneryCar1/Car").transform().position();
  world.runFor(2.0);
  // Compared exactly, without a tolerance: an object that is not updated must not move at all in
  // two seconds.
  EXPECT_EQ(at("Levels/Level1/World/SceneryCar1/Car").transform().position(), car)
      << "a sleeping level's car never sets off";

  const game::content::Ground ground = game::content::Ground::find();
  const glm::vec3 coin = at("Levels/Level4/World/Coins/Coin1").transform().position();
  // Coins float one unit above the ground beneath them, so the expected height is worked out at
  // the coin's own x and z.
  EXPECT_NEAR(coin.y, ground.heightAt(coin.x, coin.z) + 1.0f, 1e-3f);
}

TEST_F(LevelSets, ThePlayedLevelsSetsAreAwakeAndItsLevelHoldsWhatThePartsRead) {
  play(1);
  for (const char* set : kLevelOneSets) {
    const std::string path = std::string("Levels/Level1/") + set;
    if (std::string_view(set) == "IntroCamera1") continue;  // shown only when switched to
    EXPECT_TRUE(shown(path)) << path;
  }
  EXPECT_FALSE(shown("Levels/Level4"));
  game::Level& level = *game::LevelsManager::current();
  EXPECT_TRUE(level.dogLevel) << "the crane plays on a dog level";
  EXPECT_FALSE(level.isTimedMission);
  EXPECT_EQ(level.goodType, game::GOODS_TYPES::Fila_SV_IP_MX);
  // The three flags are checked with a false among them, so values that are swapped or all set
  // alike are caught.
  EXPECT_TRUE(level.Cranecameras.Cranecamera1);
  EXPECT_FALSE(level.Cranecameras.Cranecamera2);
  EXPECT_TRUE(level.Cranecameras.Cranecamera3);
  EXPECT_EQ(level.Craneposition.get(), &at("Levels/Level1/CranePosition"));
  ASSERT_EQ(level.CamerasList.size(), 1u);
  EXPECT_EQ(level.CamerasList[0].get(), &at("Levels/Level1/IntroCamera1"));
  world.runFor(2.0);
  // The car starts at its parent's origin, so any local offset after two seconds means it has
  // driven off.
  EXPECT_NE(at("Levels/Level1/World/SceneryCar1/Car").transform().localPosition(), glm::vec3(0.0f))
      << "the played level's car sets off";
}

// Picks the level whose crane is played and whether its cut scene is watched or skipped; both ways
// must end in the same state.
struct CraneCase {
  const char* name;
  int level;
  bool skipped;
};
void PrintTo(const CraneCase& c, std::ostream* os) { *os << c.name; }

class CraneLevels : public LevelSets, public ::testing::WithParamInterface<CraneCase> {};

TEST_P(CraneLevels, RunTheCutSceneThenSpawnTheVehicleAndHandOverTheControls) {
  const CraneCase& c = GetParam();
  play(c.level);
  const std::string skip = "Canvas/Hud/SkipCrane" + std::to_string(c.level);
  EXPECT_TRUE(shown(skip));
  EXPECT_FALSE(shown("VehicleCamera"));
  EXPECT_FALSE(MConstants::startgame);
  // The vehicle must not exist while the crane works, or two of them would be in the scene.
  EXPECT_EQ(engine::findWithTag("Player"), nullptr) << "the crane is loading";
  if (c.skipped) {
    world.click(skip);
  } else {
    world.runFor(1.0);
    // A second into the scene there is still no vehicle, which proves that the cut scene is really
    // playing and was not passed over at once.
    EXPECT_EQ(engine::findWithTag("Player"), nullptr);
  }
  // Both ways meet here: the skipped scene and the played one get up to 20 seconds to spawn the
  // vehicle.
  ASSERT_TRUE(world.runUntil([] { return engine::findWithTag("Player") != nullptr; }, 20.0));
  world.runFor(0.2);
  EXPECT_TRUE(MConstants::startgame);
  EXPECT_FALSE(shown(skip));
  EXPECT_TRUE(shown("VehicleCamera"));
  EXPECT_TRUE(drivingControlsShown());
  EXPECT_TRUE(shown("Canvas/Hud/Reset"));
  EXPECT_FALSE(shown("Canvas/Hud/DogControls"));
  const game::content::Mission& mission = *content->missions.level(c.level);
  const game::content::Ground ground = game::content::Ground::find();
  // A parked vehicle left at the start would push the spawned one aside, so staying within 1.5
  // units shows that the place was clear.
  EXPECT_LT(
      glm::distance(vehicle().transform().position(), ground.onGround(mission.start.position)),
      1.5f)
      << "spawned at the start with nothing parked in the way";
  world.runFor(1.0);
  // Checked a second later, so that a cut scene ending after a skip and spawning a second vehicle
  // would be noticed.
  EXPECT_EQ(engine::findGameObjectsWithTag("Player").size(), 1u);
  for (const engine::testkit::LogEntry& entry : world.logEntries()) {
    EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.text;
  }
}

const CraneCase kCranes[] = {
    {"ClipPlayedThrough", 1, false},
    {"WorkingPlayedThrough", 4, false},
    {"WorkingSkipped", 4, true},
};

INSTANTIATE_TEST_SUITE_P(Content, CraneLevels, ::testing::ValuesIn(kCranes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSets, APickUpLevelCarriesItsCargoFromTheStartAndKeepsItsPickPoint) {
  play(3);
  EXPECT_TRUE(game::LevelsManager::current()->isPickUpLevel);
  auto* cargo = vehicle().getComponentInChildren<game::GoodsCopntroller>();
  const auto kind = static_cast<std::size_t>(content->missions.level(3)->cargo);
  EXPECT_TRUE(cargo->GoodsItemList[kind]->activeSelf()) << "shown through the spawner";
  EXPECT_EQ(cargo->value, 3);
  const int gold = record().PlayerGold;
  driveInto("Levels/Level3/World/Coins/Coin1");  // it settles onto the coin at its height
  // Gold is compared with the amount held before, so only the coin's 5 counts. The vehicle is put
  // down above the coin and needs a moment to sink onto it.
  EXPECT_TRUE(world.runUntil([&] { return record().PlayerGold == gold + 5; }, 1.5))
      << "the level's coin pays as the player drives by";
  // Two passes, because the first must not use the point up: it has to be awake and usable again
  // for the second.
  for (int pass = 0; pass < 2; ++pass) {
    driveInto("Levels/Level3/Route/PickPoint1");
    EXPECT_TRUE(shown("Levels/Level3/Route/PickPoint1"));
  }
  EXPECT_EQ(game::CheckPointController::instance->resetPoint.get(),
            &at("Levels/Level3/Route/PickPoint1/Revive"));
  driveInto("Levels/Level3/Route/Finish");
  EXPECT_TRUE(MConstants::isPlayerWin);
}

TEST_F(LevelSets, ASurvivalLevelIsWonWhenItsClockRunsOut) {
  play(2);
  EXPECT_TRUE(game::LevelsManager::current()->isSurvivalMission);
  // Brackets the clock: the mission is still running after two seconds and has to end within the
  // next two.
  world.runFor(2.0);
  EXPECT_FALSE(MConstants::isGameOver);
  ASSERT_TRUE(world.runUntil([] { return MConstants::isGameOver; }, 2.0));
  EXPECT_TRUE(MConstants::isPlayerWin);
  // On a survival mission, running out of time is the win, so it must not also be recorded as a
  // time-over loss.
  EXPECT_FALSE(MConstants::isTimeOver);
  ASSERT_TRUE(world.runUntil([&] { return shown("Canvas/Hud/Results"); }, 5.0));
  EXPECT_TRUE(shown("Canvas/Hud/Results/Panel/Win"));
}

TEST_F(LevelSets, TheWrongWayCrossingBlowsTheFinishGateAndLosesLater) {
  play(5);
  GameObject& beam = at("Levels/Level5/FinishGate/Part2");
  const glm::vec3 before = beam.transform().position();
  driveInto("Levels/Level5/Route/FinishLine");
  world.runFor(1.5);
  // A plain wrong-way loss shows its results within 1.5 seconds, so still seeing none here tells
  // the blast's longer delay apart from it.
  EXPECT_FALSE(shown("Canvas/Hud/Results")) << "the blast takes longer than a plain loss";
  EXPECT_GT(glm::distance(beam.transform().position(), before), 1.0f)
      << "the beam is thrown off the gate";
  ASSERT_TRUE(world.runUntil([&] { return shown("Canvas/Hud/Results"); }, 5.0));
  EXPECT_TRUE(shown("Canvas/Hud/Results/Panel/Fail"));
}

TEST_F(LevelSets, TheFinishGateStandsThroughTheLapsAndStillBlowsOnAWrongWayCrossing) {
  play(5);
  // The pointers and positions are taken while the gate stands. The blast later detaches the parts
  // from it, so their old paths would no longer find them.
  std::vector<GameObject*> parts;
  std::vector<glm::vec3> standing;
  for (const char* part : {"Part0", "Part1", "Part2"}) {
    parts.push_back(&at(std::string("Levels/Level5/FinishGate/") + part));
    standing.push_back(parts.back()->transform().position());
  }
  const engine::Transform& gate = at("Levels/Level5/FinishGate").transform();
  // The loop index doubles as the part number: the first lap runs into Part0, the second into
  // Part1.
  for (std::size_t post = 0; post < 2; ++post) {  // two laps, one post run into on each
    driveInto("Levels/Level5/Route/LapArming");
    driveInto("Levels/Level5/Route/FinishLine");  // under the beam, the right way round
    engine::GameObject& car = vehicle();
    // Starts six units behind the post along the gate's forward direction. At 12 units a second
    // the post is reached in about half a second, well inside the 1.5 seconds run below.
    const glm::vec3 runUp =
        glm::vec3(standing[post].x, gate.position().y + 0.6f, standing[post].z) -
        6.0f * gate.forward();
    car.transform().setPositionAndRotation(runUp, gate.rotation());
    car.getComponent<engine::Rigidbody>()->setVelocity(12.0f * gate.forward());
    world.runFor(1.5);
    // The lap is closed only after the collision, so a post that gave way would be seen while the
    // race is still on.
    driveInto("Levels/Level5/Route/LapLine");
    world.runFor(2.0);
  }
  ASSERT_EQ(game::LevelsManager::instance->PlayerLaps, 2);
  EXPECT_FALSE(MConstants::isGameOver);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // A thousandth of a unit is the limit: the posts may not even be nudged by the collisions.
    EXPECT_LT(glm::distance(parts[i]->transform().position(), standing[i]), 1e-3f)
        << parts[i]->name() << " stands through the race";
  }

  // The two laps have used up their arming, so the same line that was harmless inside the loop now
  // sets off the blast.
  driveInto("Levels/Level5/Route/FinishLine");  // unarmed again: the wrong way round
  world.runFor(0.5);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Blown parts have no parent any more, and each must be over one unit higher after half a
    // second, which sets a throw apart from a fall.
    EXPECT_EQ(parts[i]->transform().parent(), nullptr) << parts[i]->name();
    EXPECT_GT(parts[i]->transform().position().y, standing[i].y + 1.0f)
        << parts[i]->name() << " thrown up";
  }
}

TEST_F(LevelSets, FreeDrivingHasItsCoinsCheckpointsAndBlocksThatSwitchesSwap) {
  play(1, game::GAME_MODES::FREE);
  world.runFor(0.5);
  ASSERT_NE(engine::findWithTag("Player"), nullptr);
  EXPECT_FALSE(shown("Levels/Level1"));
  EXPECT_TRUE(shown("Levels/FreeMode/Coins/Coin1"));
  EXPECT_TRUE(shown("Levels/FreeMode/Blocks/North/Coins/Coin1"));
  // One block is awake at a time: North at the start, with the switch to South waiting and the
  // switch back asleep.
  EXPECT_FALSE(shown("Levels/FreeMode/Blocks/South"));
  EXPECT_TRUE(shown("Levels/FreeMode/BlockSwitches/ToSouth"));
  EXPECT_FALSE(shown("Levels/FreeMode/BlockSwitches/ToNorth")) << "it waits to be next";

  driveInto("Levels/FreeMode/BlockSwitches/ToSouth");
  // One crossing changes four things together: the old block sleeps, the new one wakes, the used
  // switch goes and the opposite one appears.
  EXPECT_FALSE(shown("Levels/FreeMode/Blocks/North"));
  EXPECT_TRUE(shown("Levels/FreeMode/Blocks/South/Coins/Coin1"));
  EXPECT_FALSE(shown("Levels/FreeMode/BlockSwitches/ToSouth"));
  EXPECT_TRUE(shown("Levels/FreeMode/BlockSwitches/ToNorth"));

  driveInto("Levels/FreeMode/CheckPoints/CheckPoint1");
  // Free driving moves the reset point through the same controller as the missions do, so the
  // reset button works with these checkpoints too.
  EXPECT_EQ(game::CheckPointController::instance->resetPoint.get(),
            &at("Levels/FreeMode/CheckPoints/CheckPoint1/Revive"));
}

}  // namespace
