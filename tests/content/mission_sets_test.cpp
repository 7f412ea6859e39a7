// The world sets of the mission files: read with their values and defaults left to the
// builders, and refused with the file, the field and the reason when they are wrong.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/DataError.h"
#include "content/FreeDriving.h"
#include "content/Missions.h"
#include "content/mission_sets_fixture.h"

using game::content::CraneSet;
using game::content::DataError;
using game::content::Mission;
using game::content::MissionKind;
using game::content::Missions;
using mission_sets::kVehicles;

namespace {

// Goes through text rather than handing over the JSON object, so a changed document takes the same
// way in as a real file. The name m.json is what a DataError must give back as its file.
Missions parsed(const nlohmann::json& doc) {
  return Missions::parse(doc.dump(), "m.json", kVehicles);
}

// Reads the fixture unchanged and checks both halves of the contract: given values arrive as
// written, and fields left out stay unset, so that a builder can tell them from a given value.
TEST(MissionSets, AreReadWithTheirValuesAndLeaveTheRestToTheBuilders) {
  Missions missions = parsed(mission_sets::missions());
  // The reference points into missions, which therefore has to outlive it.
  const Mission& crane = *missions.level(1);
  EXPECT_EQ(crane.kind, MissionKind::Crane);
  // Stops the test here if there is no crane, because the next lines dereference it.
  ASSERT_TRUE(crane.crane);
  EXPECT_EQ(crane.crane->type, CraneSet::Type::Clip);
  EXPECT_EQ(crane.crane->place.position, glm::vec3(30, 0, -200));
  // A heading in the file becomes the y angle in degrees, with its sign kept.
  EXPECT_EQ(crane.crane->place.euler.y, -90.0f);
  EXPECT_EQ(crane.crane->use, (std::array<bool, 3>{true, false, true}));
  EXPECT_FALSE(crane.crane->cameras) << "the crane's own cameras unless the file gives them";
  EXPECT_EQ(missions.level(4)->crane->type, CraneSet::Type::Working);
  ASSERT_EQ(crane.introCameras.size(), 1u);
  // Pitch becomes x and heading y, so pitch 20 with heading 0 gives (20, 0, 0).
  EXPECT_EQ(crane.introCameras[0].euler, glm::vec3(20, 0, 0));

  const auto& sets = crane.sets;
  EXPECT_EQ(sets.coins.size(), 2u);
  // Reading through at() makes a set that was not read throw and fail the test, where an index
  // would read past the end.
  EXPECT_EQ(sets.healthKits.at(0).health, 40.0f);
  EXPECT_EQ(sets.water.at(0).size, glm::vec3(10, 2, 10));
  // The file gives camera as false here, while message is left out and has to stay unset.
  EXPECT_EQ(sets.landslides.at(0).camera, false);
  EXPECT_FALSE(sets.landslides.at(0).message);
  EXPECT_EQ(sets.ramps.at(0).pitch, 15.0f);
  EXPECT_FALSE(sets.ramps.at(0).camera);
  EXPECT_EQ(sets.switchCars.at(0).vehicle, 1);
  EXPECT_EQ(sets.balls.at(0).showFor, "Vehicle1");
  EXPECT_TRUE(sets.balls.at(0).balls.empty());
  EXPECT_EQ(sets.birdFlocks.size(), 1u);
  // The comparison is exact and needs the float literal: 0.2 as a double is not equal to 0.2f.
  EXPECT_EQ(sets.glidingBirds.at(0).speed, 0.2f);
  EXPECT_EQ(sets.deer.at(0).runs.at(0).path.size(), 2u);
  EXPECT_EQ(sets.sceneryCars.at(0).startAfter, 1.0f);
  EXPECT_EQ(sets.workers.at(0).points.size(), 2u);
  EXPECT_EQ(sets.cutIns.at(0).flash, false);

  EXPECT_EQ(missions.level(2)->kind, MissionKind::Survival);
  EXPECT_EQ(missions.level(3)->kind, MissionKind::PickUp);
  EXPECT_TRUE(missions.level(5)->finishGate);
  EXPECT_TRUE(missions.level(2)->sets.coins.empty());
}

// Reads the data built into the program instead of the fixture, so an edit that empties one of the
// three areas fails here. Environment 4 checks that an unknown number gives null and does not
// throw.
TEST(MissionSets, TheEmbeddedDataHasAFreeDrivingAreaInEveryEnvironment) {
  Missions missions = Missions::embedded(kVehicles);
  for (int environment = 1; environment <= 3; ++environment) {
    const auto* free = missions.freeIn(environment);
    ASSERT_NE(free, nullptr) << environment;
    EXPECT_FALSE(free->coins.empty());
    EXPECT_FALSE(free->checkpoints.empty());
    EXPECT_FALSE(free->switches.empty());
  }
  EXPECT_EQ(missions.freeIn(4), nullptr);
}

// One way to break a good document. The name becomes part of the test's name, so it may hold only
// letters and digits and must be unique in its table. The function changes the document in place,
// and field is the exact path the error has to carry.
struct BadCase {
  const char* name;
  std::function<void(nlohmann::json&)> spoil;
  const char* field;
};
// GoogleTest finds this by the argument's type, so it has to stay in the namespace of BadCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// Turns a level number, counted from 1, into an index and returns a reference, so that writing
// through it changes the document. A missing key is created on writing, which is how the cases add
// unknown fields.
nlohmann::json& level(nlohmann::json& d, int n) { return d["missions"][n - 1]; }
// Reaches the crane of level 1, the only crane these cases change.
nlohmann::json& crane(nlohmann::json& d) { return level(d, 1)["crane"]; }

// Each case spoils one thing in a document that is otherwise good, so the first error found is the
// expected one. Paths count from 0: a fault in level 2 is named missions[1].
const BadCase kBadMissions[] = {
    {"CraneMissionWithoutCrane", [](auto& d) { level(d, 1).erase("crane"); }, "missions[0].crane"},
    {"CraneOnARun", [](auto& d) { level(d, 2)["crane"] = crane(d); }, "missions[1].crane"},
    {"UnknownCraneType", [](auto& d) { crane(d)["type"] = "tower"; }, "missions[0].crane.type"},
    {"CraneWithoutItsPlace", [](auto& d) { crane(d).erase("at"); }, "missions[0].crane.at"},
    {"NoCraneCameraLooksOn",
     [](auto& d) {
       // Three flags are the right number, so what is refused is that none of them is true.
       crane(d)["use"] = {false, false, false};
     },
     "missions[0].crane.use"},
    {"TwoCraneFlags",
     [](auto& d) {
       // One flag short: use needs exactly three, and the error names the whole list.
       crane(d)["use"] = {true, false};
     },
     "missions[0].crane.use"},
    {"TwoCraneCameras",
     [](auto& d) {
       crane(d)["cameras"] = nlohmann::json::parse(R"([{"at": [0, 5, 0], "heading": 0},
                                                      {"at": [0, 5, 0], "heading": 0}])");
     },
     "missions[0].crane.cameras"},
    {"CraneCameraLookingStraightUp",
     [](auto& d) {
       // Starts from an empty list and adds three cameras, the full number, so the count passes
       // and the pitch of the first one is what gets refused.
       crane(d)["cameras"] = nlohmann::json::array();
       for (int i = 0; i < 3; ++i)
         crane(d)["cameras"].push_back({{"at", {0, 5, 0}}, {"heading", 0}, {"pitch", -120}});
     },
     "missions[0].crane.cameras[0].pitch"},
    {"CraneOnTheStart",
     [](auto& d) {
       // The place is fine in itself but only 5 from the start at (0, 0, -200). The error
       // therefore names the crane and not its at field.
       crane(d)["at"] = {5, 0, -200};
     },
     "missions[0].crane"},
    {"CraneMissionWithADogWalk",
     [](auto& d) {
       level(d, 1)["dogStart"] = {{"at", {0, 0, -210}}, {"heading", 0}};
     },
     "missions[0].dogStart"},
    {"FinishGateOnARun", [](auto& d) { level(d, 2)["finishGate"] = true; },
     "missions[1].finishGate"},
    {"UnknownSetKind", [](auto& d) { level(d, 1)["bears"] = nlohmann::json::array(); },
     "missions[0].bears"},
    {"MisspeltSetField", [](auto& d) { level(d, 1)["healthKits"][0]["heal"] = 5; },
     "missions[0].healthKits[0].heal"},
    {"CoinOffTheMap",
     [](auto& d) {
       // Only the second coin is moved, which shows that the path gives the index of the wrong
       // coin.
       level(d, 1)["coins"][1] = {0, 1, 400};
     },
     "missions[0].coins[1]"},
    {"CoinsAsOnePoint",
     [](auto& d) {
       // Three bare numbers read as a list of three entries, and the first of them, 0, is not a
       // point. That is why the path ends in coins[0].
       level(d, 1)["coins"] = {0, 1, 0};
     },
     "missions[0].coins[0]"},
    {"HealthKitThatHurts", [](auto& d) { level(d, 1)["healthKits"][0]["health"] = -10; },
     "missions[0].healthKits[0].health"},
    {"FlatWater",
     [](auto& d) {
       level(d, 1)["water"][0]["size"] = {10, 0, 10};
     },
     "missions[0].water[0].size"},
    {"LandslideOverBeforeItStarts",
     [](auto& d) { level(d, 1)["landslides"][0]["messageSeconds"] = 0; },
     "missions[0].landslides[0].messageSeconds"},
    {"RampAsAWall", [](auto& d) { level(d, 1)["ramps"][0]["pitch"] = 80; },
     "missions[0].ramps[0].pitch"},
    {"SwitchToAVehicleNotInTheCatalogue",
     [](auto& d) { level(d, 1)["switchCars"][0]["vehicle"] = 5; },
     "missions[0].switchCars[0].vehicle"},
    {"BallsShownForNoOne", [](auto& d) { level(d, 1)["balls"][0]["showFor"] = ""; },
     "missions[0].balls[0].showFor"},
    {"DeerWithoutDeer", [](auto& d) { level(d, 1)["deer"][0]["runs"] = nlohmann::json::array(); },
     "missions[0].deer[0].runs"},
    {"DeerPathOfOnePoint",
     [](auto& d) {
       // A list with a single point in it; the nesting matters, since a bare point would be
       // refused for another reason.
       level(d, 1)["deer"][0]["runs"][0]["path"] = nlohmann::json::parse("[[0, 0, 5]]");
     },
     "missions[0].deer[0].runs[0].path"},
    {"SetPartBeyondItsReach",
     [](auto& d) {
       level(d, 1)["workers"][0]["points"][1] = {400, 0, 0};
     },
     "missions[0].workers[0].points[1]"},
    {"SceneryCarAlreadyThere",
     [](auto& d) {
       // Brings the target from 20 down to 1 along z, which is too short a way.
       level(d, 1)["sceneryCars"][0]["target"] = {0, 0, 1};
     },
     "missions[0].sceneryCars[0].target"},
    {"CutInFlashAsText", [](auto& d) { level(d, 1)["cutIns"][0]["flash"] = "yes"; },
     "missions[0].cutIns[0].flash"},
    {"IntroCameraUnderground",
     [](auto& d) {
       level(d, 1)["introCameras"][0]["at"] = {0, -3, -215};
     },
     "missions[0].introCameras[0].at"},
};

class BadMissionSets : public ::testing::TestWithParam<BadCase> {};

// Takes a fresh fixture, spoils it and expects a DataError. FAIL only records and returns, so the
// handler can't swallow it, and an exception of another type leaves the test and fails it too.
TEST_P(BadMissionSets, AreRefusedWithFileFieldAndReason) {
  nlohmann::json doc = mission_sets::missions();
  GetParam().spoil(doc);
  try {
    parsed(doc);
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), "m.json");
    EXPECT_EQ(e.field(), GetParam().field) << e.what();
    EXPECT_FALSE(e.reason().empty());
  }
}

// Names each test after its case, as in
// Content/BadMissionSets.AreRefusedWithFileFieldAndReason/CraneOnARun, so one case can be run by a
// filter.
INSTANTIATE_TEST_SUITE_P(Content, BadMissionSets, ::testing::ValuesIn(kBadMissions),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixture has a single environment, so its cases work on index 0.
nlohmann::json& area(nlohmann::json& d) { return d["environments"][0]; }

// A wrong reference is reported where it is made: an unknown block at the on or off list, an
// unknown switch at next. When a name or an environment appears twice, the later entry is the one
// refused, hence blocks[1] and environments[1].
const BadCase kBadFree[] = {
    {"UnknownTopField", [](auto& d) { d["free"] = 1; }, "free"},
    {"EnvironmentFour", [](auto& d) { area(d)["environment"] = 4; }, "environments[0].environment"},
    {"EnvironmentTwice", [](auto& d) { d["environments"].push_back(area(d)); },
     "environments[1].environment"},
    {"BlockNamedTwice", [](auto& d) { area(d)["blocks"][1]["name"] = "North"; },
     "environments[0].blocks[1].name"},
    {"BlockWithAMissionField", [](auto& d) { area(d)["blocks"][0]["finishGate"] = true; },
     "environments[0].blocks[0].finishGate"},
    {"SwitchShowingNoBlock", [](auto& d) { area(d)["blockSwitches"][0]["on"] = {"East"}; },
     "environments[0].blockSwitches[0].on"},
    {"SwitchHidingNoBlock", [](auto& d) { area(d)["blockSwitches"][1]["off"] = {"West"}; },
     "environments[0].blockSwitches[1].off"},
    {"NextSwitchMissing", [](auto& d) { area(d)["blockSwitches"][0]["next"] = "ToEast"; },
     "environments[0].blockSwitches[0].next"},
    {"SwitchNamedLikeAnother", [](auto& d) { area(d)["blockSwitches"][1]["name"] = "ToSouth"; },
     "environments[0].blockSwitches[1].name"},
    {"CheckpointWithoutRevive", [](auto& d) { area(d)["checkpoints"][0].erase("revive"); },
     "environments[0].checkpoints[0].revive"},
};

class BadFreeDriving : public ::testing::TestWithParam<BadCase> {};

// Follows the same steps as the mission cases but calls the parser for free driving directly, with
// a file name of its own to look for in the error.
TEST_P(BadFreeDriving, IsRefusedWithFileFieldAndReason) {
  nlohmann::json doc = mission_sets::freeDriving();
  GetParam().spoil(doc);
  try {
    game::content::parseFreeDriving(doc.dump(), "free.json", kVehicles);
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), "free.json");
    EXPECT_EQ(e.field(), GetParam().field) << e.what();
    EXPECT_FALSE(e.reason().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Content, BadFreeDriving, ::testing::ValuesIn(kBadFree),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
