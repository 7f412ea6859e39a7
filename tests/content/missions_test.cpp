/*
 * Checks the missions built into the program, first as they are and then with one field spoiled at
 * a time. The good tests load them through Missions::embedded, while the bad cases parse the same
 * file as JSON, change it and send it back as text to Missions::parse. Both therefore lean on the
 * shape of the real data: level 1 with a dog start, level 2 as a timed run with checkpoints and a
 * briefing, level 3 as a lap race. Changing those levels in missions.json can mean changing the
 * cases here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/DataError.h"
#include "content/Missions.h"
#include "platform/device/embedded_files.h"

using game::content::DataError;
using game::content::Mission;
using game::content::MissionKind;
using game::content::Missions;

namespace {

// The highest good vehicle number is 4, so the case that writes 5 tests the first one past the
// end.
constexpr std::size_t kVehicles = 5;

// Parses the file again for each caller, so every case starts from unspoiled data.
nlohmann::json embeddedJson() {
  return nlohmann::json::parse(engine::embeddedFile("missions.json"));
}

TEST(MissionsTest, TheFirstThreeLevelsArePlayedOneInEachEnvironment) {
  Missions missions = Missions::embedded(kVehicles);
  // Guards the three dereferences below, since level() gives null for a level that does not exist.
  ASSERT_GE(missions.missions.size(), 3u);
  const Mission& dog = *missions.level(1);
  const Mission& timed = *missions.level(2);
  const Mission& laps = *missions.level(3);
  EXPECT_EQ(dog.environment, 1);
  EXPECT_EQ(timed.environment, 2);
  EXPECT_EQ(laps.environment, 3);
  EXPECT_EQ(dog.kind, MissionKind::Dog);
  ASSERT_TRUE(dog.dogStart.has_value());
  EXPECT_TRUE(timed.timed);
  EXPECT_FALSE(timed.briefing.empty());
  EXPECT_EQ(laps.kind, MissionKind::Laps);
  ASSERT_TRUE(laps.laps.has_value());
  // Levels count from 1, so both 0 and the number after the last one must give null.
  EXPECT_EQ(missions.level(0), nullptr);
  EXPECT_EQ(missions.level(static_cast<int>(missions.missions.size()) + 1), nullptr);
  // Compares addresses: the list has to point at the missions held here, not at copies, and level
  // 2 has to come first in its environment.
  EXPECT_EQ(missions.inEnvironment(2).front(), &timed);
}

// Checks the two shapes of the driving line. A run goes once through its checkpoints and ends at
// the finish; a race repeats its pick points and the lap line for each lap.
TEST(MissionsTest, TheDrivingLineRunsTheChainToTheFinishOrTheCourseRoundEachLap) {
  Missions missions = Missions::embedded(kVehicles);
  const Mission& run = *missions.level(2);
  std::vector<glm::vec3> line = run.drivingLine();
  // The one extra point is the finish, after all the checkpoints.
  ASSERT_EQ(line.size(), run.checkpoints.size() + 1);
  EXPECT_EQ(line.front(), run.checkpoints.front().volume.pose.position);
  EXPECT_EQ(line.back(), run.finish->volume.pose.position);

  const Mission& race = *missions.level(3);
  line = race.drivingLine();
  // One lap is the pick points followed by the line. With 2 pick points and 3 laps, lap is 3 and
  // the whole line has 9 points: index 2 is the lap line and index 3 the first pick point again.
  // Looking at index lap needs a race of two laps or more.
  const std::size_t lap = race.pickPoints.size() + 1;
  ASSERT_EQ(line.size(), lap * static_cast<std::size_t>(race.laps->laps));
  EXPECT_EQ(line[lap - 1], race.laps->line.pose.position);
  EXPECT_EQ(line[lap], race.pickPoints.front().volume.pose.position);
}

// Pairs a change with the path its error must name. The unnamed namespace keeps this type apart
// from the one of the same name in mission_sets_test.cpp.
struct BadCase {
  const char* name;
  std::function<void(nlohmann::json&)> spoil;
  const char* field;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadMissions : public ::testing::TestWithParam<BadCase> {};

// The file name given to parse has to come back in the error, along with the exact field and some
// reason. The reason's wording is left free, so messages can be reworded without touching the
// tests.
TEST_P(BadMissions, AreRefusedWithFileFieldAndReason) {
  nlohmann::json doc = embeddedJson();
  GetParam().spoil(doc);
  try {
    Missions::parse(doc.dump(), "missions.json", kVehicles);
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), "missions.json");
    EXPECT_EQ(e.field(), GetParam().field) << e.what();
    EXPECT_FALSE(e.reason().empty());
  }
}

// Takes the level number counted from 1, so level 2 is the entry that errors call missions[1].
nlohmann::json& level(nlohmann::json& d, int n) { return d["missions"][n - 1]; }

// Limits are tested at their edge where they have one: dog 7 is the first past 0 to 6, and a time
// or lap count of 0 is already refused. Fields that belong to another kind of mission are copied
// from a level where they are good, so only their being there is wrong.
const BadCase kBad[] = {
    {"NoMissions", [](auto& d) { d["missions"] = nlohmann::json::array(); }, "missions"},
    {"UnknownTopField", [](auto& d) { d["levels"] = 1; }, "levels"},
    {"LevelOutOfOrder", [](auto& d) { level(d, 2)["level"] = 3; }, "missions[1].level"},
    {"WrongEnvironment", [](auto& d) { level(d, 2)["environment"] = 1; },
     "missions[1].environment"},
    {"UnknownKind", [](auto& d) { level(d, 2)["kind"] = "race"; }, "missions[1].kind"},
    {"ZeroTime", [](auto& d) { level(d, 2)["time"] = 0; }, "missions[1].time"},
    {"TimedAsText", [](auto& d) { level(d, 2)["timed"] = "yes"; }, "missions[1].timed"},
    {"UnknownDogKind", [](auto& d) { level(d, 1)["cargo"]["kind"] = "Poodle"; },
     "missions[0].cargo.kind"},
    {"NegativeTolerance", [](auto& d) { level(d, 1)["cargo"]["tolerance"] = -1; },
     "missions[0].cargo.tolerance"},
    {"VehicleNotInCatalogue", [](auto& d) { level(d, 1)["vehicle"] = 5; }, "missions[0].vehicle"},
    {"DogBeyondTheSeven", [](auto& d) { level(d, 1)["dog"] = 7; }, "missions[0].dog"},
    {"StartOffTheMap", [](auto& d) { level(d, 1)["start"]["at"][0] = 900; },
     "missions[0].start.at"},
    {"StartBelowTheGround", [](auto& d) { level(d, 1)["start"]["at"][1] = -1; },
     "missions[0].start.at"},
    {"StartWithTwoNumbers",
     [](auto& d) {
       level(d, 1)["start"]["at"] = {1, 2};
     },
     "missions[0].start.at"},
    {"HeadingMissing", [](auto& d) { level(d, 1)["start"].erase("heading"); },
     "missions[0].start.heading"},
    {"DogMissionWithoutDog", [](auto& d) { level(d, 1).erase("dogStart"); },
     "missions[0].dogStart"},
    {"DogStartOnARun", [](auto& d) { level(d, 2)["dogStart"] = level(d, 1)["dogStart"]; },
     "missions[1].dogStart"},
    {"CheckpointWithoutRevive", [](auto& d) { level(d, 2)["checkpoints"][2].erase("revive"); },
     "missions[1].checkpoints[2].revive"},
    {"FlatVolume",
     [](auto& d) {
       // Only the height is 0; a volume without height is refused even though its other sides are
       // fine.
       level(d, 2)["checkpoints"][0]["size"] = {10, 0, 2};
     },
     "missions[1].checkpoints[0].size"},
    {"MisspeltReviveField", [](auto& d) { level(d, 2)["finish"]["revive"]["headng"] = 0; },
     "missions[1].finish.revive.headng"},
    {"RunWithoutFinish", [](auto& d) { level(d, 2).erase("finish"); }, "missions[1].finish"},
    {"BriefingWithoutCamera", [](auto& d) { level(d, 2).erase("storyCamera"); },
     "missions[1].storyCamera"},
    {"SurvivalUntimed",
     [](auto& d) {
       // Sets the kind as well as the flag, because it is the two together that are refused: a
       // survival mission has to be timed.
       level(d, 2)["kind"] = "survival";
       level(d, 2)["timed"] = false;
     },
     "missions[1].timed"},
    {"LapsWithoutLine", [](auto& d) { level(d, 3)["laps"].erase("line"); },
     "missions[2].laps.line"},
    {"NoLapsToDrive", [](auto& d) { level(d, 3)["laps"]["laps"] = 0; }, "missions[2].laps.laps"},
    {"LapCourseOfOnePoint",
     [](auto& d) {
       auto& points = level(d, 3)["pickPoints"];
       // Keeps the first point and drops the rest, since a lap course needs more than one.
       points.erase(points.begin() + 1, points.end());
     },
     "missions[2].pickPoints"},
    {"LapsOnARun", [](auto& d) { level(d, 2)["laps"] = level(d, 3)["laps"]; }, "missions[1].laps"},
    {"PickUpWithoutPickPoints", [](auto& d) { level(d, 2)["kind"] = "pickup"; },
     "missions[1].pickPoints"},
};

INSTANTIATE_TEST_SUITE_P(Content, BadMissions, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MissionsTest, ASyntaxErrorAndAnEmptyCatalogueAreRefused) {
  // The text breaks off inside the list. The JSON library's own error must not come through;
  // callers have only DataError to catch.
  EXPECT_THROW(Missions::parse("{\"missions\": [", "broken.json", kVehicles), DataError);
  try {
    // The document is good, so the vehicle count of 0 is the only cause, and the error names
    // missions as a whole instead of one vehicle field.
    Missions::parse(embeddedJson().dump(), "missions.json", 0);
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.field(), "missions");
  }
}

}  // namespace
