// The opponents a mission lists: read and checked from the missions data, built into the
// race level on a navigation mesh baked from the ground, switched off by the record's
// mode, and racing for the place the lap finish decides.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "content/DataError.h"
#include "content/GameContent.h"
#include "content/Missions.h"
#include "content/ProgressPrefab.h"
#include "content/environment/EnvironmentScenes.h"
#include "mission/Level.h"
#include "mission/LevelsManager.h"
#include "platform/core/engine.h"
#include "platform/device/embedded_files.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/packages/racecar/ai_race_car.h"
#include "platform/packages/vehicle/brake_zone.h"
#include "platform/packages/vehicle/waypoints_container.h"
#include "platform/physics/physics.h"
#include "platform/testkit/world.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

using engine::GameObject;
using engine::racecar::AIRaceCar;
using game::MConstants;
using game::content::DataError;
using game::content::GameContent;
using game::content::Missions;

namespace {

// The two data tests pass the same count to each load, so a refusal comes from the spoilt field
// and not from this number.
constexpr std::size_t kVehicles = 5;

// Parsed anew and returned by value, so a test can change its document without touching the one
// the next case gets.
nlohmann::json embeddedJson() {
  return nlohmann::json::parse(engine::embeddedFile("missions.json"));
}

// Missions count from 0 here and levels from 1, so index 2 is level 3, and the refusals below name
// missions[2]. Both helpers return references into the caller's document, so writing through them
// edits it.
nlohmann::json& race(nlohmann::json& d) { return d["missions"][2]; }
nlohmann::json& first(nlohmann::json& d) { return race(d)["opponents"][0]; }

TEST(MissionOpponents, TheRaceListsItsOpponentsOnTheCourseAndTheOthersNone) {
  Missions missions = Missions::embedded(kVehicles);
  const auto& opponents = missions.level(3)->opponents;
  ASSERT_GE(opponents.size(), 2u);
  ASSERT_LE(opponents.size(), 3u);
  for (const auto& opponent : opponents) {
    EXPECT_GE(opponent.route.size(), 2u);
    EXPECT_GT(opponent.topSpeed, 0.0f);
  }
  EXPECT_TRUE(missions.level(1)->opponents.empty());

  // What the data may say of one, read back.
  nlohmann::json doc = embeddedJson();
  first(doc)["topSpeed"] = 42;
  // The outer braces make a list with one zone; the inner pairs, each beginning with a string,
  // become that zone's object.
  first(doc)["brakeZones"] = {
      {{"at", {90, 0, 0}}, {"heading", 10}, {"size", {20, 6, 10}}, {"speed", 25}}};
  const Missions parsed = Missions::parse(doc.dump(), "m.json", kVehicles);
  const auto& read = parsed.level(3)->opponents[0];
  EXPECT_EQ(read.topSpeed, 42.0f);
  ASSERT_EQ(read.brakeZones.size(), 1u);
  EXPECT_EQ(read.brakeZones[0].speed, 25.0f);
  EXPECT_EQ(read.brakeZones[0].volume.size, glm::vec3(20, 6, 10));
  // The heading is a turn about the vertical axis, so it arrives as the y angle.
  EXPECT_EQ(read.brakeZones[0].volume.pose.euler.y, 10.0f);
  // Tied to the embedded course: moving its third point in missions.json means changing this value
  // too.
  EXPECT_EQ(read.route[2], glm::vec3(90, 0, 0));
}

TEST(MissionOpponents, BadOpponentsAreRefusedWithFileFieldAndReason) {
  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> spoil;
    const char* field;
  };
  // Each case damages one thing in otherwise valid data and names the exact field to be reported.
  // A bad entry is reported with its index, as in route[3], while a wrong number of entries is
  // reported on the list itself.
  const Case cases[] = {
      {"six opponents",
       [](auto& d) {
         // Filled up with copies of a valid opponent, so that only their number is wrong.
         auto& list = race(d)["opponents"];
         while (list.size() < 6) list.push_back(list[0]);
       },
       "missions[2].opponents"},
      {"not a list", [](auto& d) { race(d)["opponents"] = 2; }, "missions[2].opponents"},
      {"no start", [](auto& d) { first(d).erase("start"); }, "missions[2].opponents[0].start"},
      {"a route of one point",
       [](auto& d) {
         // Still a proper list of points, [[0, 0, 0]], just too short to be a route.
         first(d)["route"] = {{0, 0, 0}};
       },
       "missions[2].opponents[0].route"},
      {"a route point off the map", [](auto& d) { first(d)["route"][3][2] = 500; },
       "missions[2].opponents[0].route[3]"},
      {"a route point under the ground", [](auto& d) { first(d)["route"][1][1] = -2; },
       "missions[2].opponents[0].route[1]"},
      {"a route point of two numbers",
       [](auto& d) {
         first(d)["route"][0] = {1, 2};
       },
       "missions[2].opponents[0].route[0]"},
      {"a standing top speed", [](auto& d) { first(d)["topSpeed"] = 0; },
       "missions[2].opponents[0].topSpeed"},
      {"a misspelt field", [](auto& d) { first(d)["topSped"] = 50; },
       "missions[2].opponents[0].topSped"},
      {"a zone without speed",
       [](auto& d) {
         // The size is left out as well, yet the field reported must be speed.
         first(d)["brakeZones"] = {{{"at", {0, 0, 0}}, {"heading", 0}}};
       },
       "missions[2].opponents[0].brakeZones[0].speed"},
      {"a flat zone",
       [](auto& d) {
         // The middle number is the height; at 0 the zone has no volume to drive into.
         first(d)["brakeZones"] = {
             {{"at", {0, 0, 0}}, {"heading", 0}, {"size", {4, 0, 4}}, {"speed", 20}}};
       },
       "missions[2].opponents[0].brakeZones[0].size"},
  };
  for (const Case& c : cases) {
    // The cases share the same checks, so the name is added to a failure to tell which one it was.
    SCOPED_TRACE(c.name);
    nlohmann::json doc = embeddedJson();
    c.spoil(doc);
    try {
      Missions::parse(doc.dump(), "missions.json", kVehicles);
      // Reached only when parse() returns normally; without it, bad data that was accepted would
      // pass unnoticed. An exception of another type isn't caught here and fails the test.
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), "missions.json");
      EXPECT_EQ(e.field(), c.field) << e.what();
      EXPECT_FALSE(e.reason().empty());
    }
  }
}

// The race level loaded as the game loads it, with the record's mode as given.
class RaceScene : public ::testing::Test {
 public:
  // edit changes the content before the scenes are made from it.
  void play(int currentMode, const std::function<void(GameContent&)>& edit = {}) {
    // The order matters: the copy is edited while it can still be changed, then shared as const,
    // and the scenes are registered from that. The progress owner has to exist before load(),
    // which writes to its record.
    GameContent edited = GameContent::embedded();
    if (edit) edit(edited);
    content = std::make_shared<const GameContent>(std::move(edited));
    engine::instantiate(game::content::progressPrefab(content->catalogue));
    game::content::registerEnvironmentScenes(content);
    engine::SceneManager::registerScene(MConstants::MenuScene, 0, [](engine::Scene&) {});
    load(currentMode);
  }

  void load(int currentMode) {
    auto& record = game::PlayerDataController::Instance->playerData;
    record.CurrentMode = currentMode;
    MConstants::CurrentGameMode = game::GAME_MODES::LEVEL;
    MConstants::CurrentLevelNumber = 3;
    record.LastUnlockedLevel = 3;
    record.currentSelectLevel = 3;
    // GetEnv() counts from 0 and build index 0 is the menu, so environment 0 is loaded as scene 1.
    engine::SceneManager::loadScene(MConstants::GetEnv() + 1);
    world.step();
    world.step();
  }

  game::Level& level() { return *world.find("Levels/Level3")->getComponent<game::Level>(); }
  GameObject& at(std::string_view path) {
    GameObject* object = world.find(path);
    if (!object) throw std::runtime_error("nothing at " + std::string(path));
    return *object;
  }

  // Puts the player's vehicle into a volume for a moment, standing still.
  void driveInto(std::string_view path) {
    GameObject& car = *engine::findWithTag("Player");
    // Stopped first, or the speed it had would carry it out of the volume before the volume
    // noticed it.
    car.getComponent<engine::Rigidbody>()->setVelocity(glm::vec3(0.0f));
    car.transform().setPositionAndRotation(at(path).transform().position() + glm::vec3(0, 0.6f, 0),
                                           at(path).transform().rotation());
    world.runFor(0.1);
  }

  engine::testkit::World world;
  std::shared_ptr<const GameContent> content;
};

TEST_F(RaceScene, ABrakeZoneOfTheDataStandsOnTheRouteAndSlowsItsCar) {
  // missions[2] is what level(3) returns later. The zone goes in before the scenes are made, so it
  // is built like one read from the data.
  play(0, [](GameContent& c) {
    auto& opponent = c.missions.missions[2].opponents[0];
    opponent.brakeZones.push_back(
        {.volume = {.pose = {.position = opponent.route[1]}}, .speed = 25});
  });
  // Routes are numbered from 1 and brake zones from 0, so this is the first zone of the first
  // opponent.
  GameObject& zone = at("Levels/Level3/Opponents/Route1/BrakeZone0");
  auto* brake = zone.getComponent<engine::vehicle::BrakeZone>();
  ASSERT_NE(brake, nullptr);
  EXPECT_EQ(brake->targetSpeed, 25.0f);
  const glm::vec3 corner = content->missions.level(3)->opponents[0].route[1];
  // Cast from 20 above the route point to 20 below it. The zone must stand where the ray meets the
  // ground, which need not be the height given in the data.
  auto ground = engine::Physics::raycast(corner + glm::vec3(0, 20, 0), {0, -1, 0}, 40.0f);
  ASSERT_TRUE(ground);
  EXPECT_NEAR(glm::distance(zone.transform().position(), ground->point), 0.0f, 0.01f);
  AIRaceCar& car = *level().smartCarList[0];
  ASSERT_TRUE(world.runUntil([&] { return car.inBrakeZone; }, 30.0));
  EXPECT_EQ(car.brakeZoneSpeed, 25.0f);
}

TEST_F(RaceScene, WhileTheRecordsModeIsOneTheOpponentsStayOff) {
  play(1);
  // The opponents are still built and listed, only switched off. Comparing the counts also keeps
  // the loop from passing on an empty list.
  ASSERT_EQ(level().smartCarList.size(), content->missions.level(3)->opponents.size());
  for (const auto& car : level().smartCarList) {
    ASSERT_TRUE(car);
    EXPECT_FALSE(car->gameObject().activeSelf());
  }
}

TEST_F(RaceScene, OpponentsRaceTheCourseOnTheBakedMeshAndTheLapLineCountsThem) {
  play(0);
  const auto& data = content->missions.level(3)->opponents;
  ASSERT_EQ(level().smartCarList.size(), data.size());
  for (std::size_t i = 0; i < data.size(); ++i) {
    // Names count from 1 and the list from 0: smartCarList[0] must be Opponent1, so the order
    // follows the data.
    const std::string path = "Levels/Level3/Opponents/Opponent" + std::to_string(i + 1);
    AIRaceCar& car = *level().smartCarList[i];
    EXPECT_EQ(&car.gameObject(), &at(path));
    EXPECT_TRUE(car.gameObject().activeInHierarchy());
    EXPECT_EQ(car.gameObject().tag(), "AICarCollider");
    EXPECT_EQ(car.waypointsContainer->count(), static_cast<int>(data[i].route.size()));
  }
  // The ground is the mesh's floor: every point of the course is on it, at the ground.
  engine::NavMesh& mesh = engine::NavMesh::get();
  ASSERT_TRUE(mesh.isBuilt());
  for (glm::vec3 point : data[0].route) {
    // The search reaches further up and down than sideways, so a point may lie a little off the
    // ground's height but not beside the mesh.
    engine::NavLocation on = mesh.nearest(point, {1.0f, 4.0f, 1.0f});
    ASSERT_TRUE(on) << point.x << ", " << point.z;
    EXPECT_NEAR(glm::distance(on.point, point), 0.0f, 1.0f);
  }

  // The first opponent over the line finishes a one-lap race ahead of the player, who
  // then crosses second and loses.
  game::LevelsManager& race = *game::LevelsManager::instance;
  // With 0 the race ends at a car's first counted crossing, which takes its currentLap to 1; the
  // search for the winner relies on that.
  race.currentLevelsNumbersOfLaps = 0;
  ASSERT_TRUE(world.runUntil([&] { return race.totalVehicleReachedBeforePlayer >= 1; }, 90.0));
  AIRaceCar* winner = nullptr;
  for (const auto& car : level().smartCarList) {
    if (car->currentLap == 1) winner = car.get();
  }
  ASSERT_NE(winner, nullptr);
  EXPECT_TRUE(winner->inBrakeZone) << "a finished car pulls up";
  // A car counted as it left the start would have almost no time between the two; more than 20 s
  // shows a driven lap.
  EXPECT_GT(winner->endTime, winner->startTime + 20.0f) << "it drove the whole lap";
  EXPECT_GE(winner->totalWaypointPassed, static_cast<int>(data[0].route.size()));

  // The player is set down in the volumes in this order, the arming one first and the lap line
  // last, and only then is the place read. With one opponent already counted, the player comes
  // second.
  driveInto("Levels/Level3/Route/LapArming");
  driveInto("Levels/Level3/Route/FinishLine");
  driveInto("Levels/Level3/Route/LapLine");
  EXPECT_EQ(race.PlayerPosition, 2);
  EXPECT_FALSE(MConstants::isPlayerWin);
  ASSERT_TRUE(world.runUntil([&] { return at("Canvas/Hud/Results").activeSelf(); }, 5.0));
  EXPECT_TRUE(at("Canvas/Hud/Results/Panel/Fail").activeInHierarchy());
}

}  // namespace
