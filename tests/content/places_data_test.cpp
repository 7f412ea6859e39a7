/*
 * Checks the places built into the program and the way a spoiled copy of them is refused. The
 * first test loads the data as it is; the others parse the same file as JSON, let one case edit it
 * and expect Places::parse to throw with the file and field named. The cases count on the real
 * data having hills, rivers and scenery in the entries they touch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/DataError.h"
#include "content/places/Places.h"
#include "platform/device/embedded_files.h"

using game::content::DataError;
using game::content::Places;
using nlohmann::json;

namespace {

// Gives a new copy at each call, so an edit never carries over to the next case.
json embedded() { return json::parse(engine::embeddedFile("places.json")); }
// Environment numbers start at 1 and the list at 0: place(d, 3) is what errors call
// environments[2].
json& place(json& d, int environment) { return d["environments"][environment - 1]; }

TEST(PlacesData, TheEmbeddedFileHoldsTheThreeEnvironmentsInOrder) {
  Places places = Places::embedded();
  // Has to hold before the loop asks for each of the three.
  ASSERT_EQ(places.places.size(), 3u);
  for (int env = 1; env <= 3; ++env) {
    const auto& p = places.of(env);
    EXPECT_EQ(p.environment, env);
    EXPECT_FALSE(p.hills.empty());
    EXPECT_FALSE(p.scenery.empty());
  }
}

// A named edit and the path it must be refused under. Names end up in test names, so they are
// unique and free of spaces and signs.
struct BadPlace {
  const char* name;
  std::function<void(json&)> edit;
  const char* field;
};
void PrintTo(const BadPlace& c, std::ostream* os) { *os << c.name; }

class PlacesRefuse : public ::testing::TestWithParam<BadPlace> {};

// An edit that is accepted reaches FAIL; one that is refused under the wrong path prints the
// reason, which tells which check came first.
TEST_P(PlacesRefuse, NamingTheFileAndTheField) {
  json d = embedded();
  GetParam().edit(d);
  try {
    Places::parse(d.dump(), "data/places.json");
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), "data/places.json");
    EXPECT_EQ(e.field(), GetParam().field) << e.reason();
    EXPECT_FALSE(e.reason().empty());
  }
}

// A fault inside a small group of numbers is reported at the group: the colour 1.5 at index 1
// gives colours.road with no index. A fault in a list of entries keeps its index, as in
// hills[1].height.
INSTANTIATE_TEST_SUITE_P(
    Content, PlacesRefuse,
    ::testing::Values(
        BadPlace{"TwoEnvironments", [](json& d) { d["environments"].erase(2); }, "environments"},
        BadPlace{"OutOfOrder", [](json& d) { place(d, 2)["environment"] = 3; },
                 "environments[1].environment"},
        BadPlace{"MisspeltKey", [](json& d) { place(d, 1)["hill"] = json::array(); },
                 "environments[0].hill"},
        BadPlace{"ColourAboveOne", [](json& d) { place(d, 3)["colours"]["road"][1] = 1.5; },
                 "environments[2].colours.road"},
        BadPlace{"HillOffTheMap", [](json& d) { place(d, 1)["hills"][0]["at"][1] = 400; },
                 "environments[0].hills[0].at"},
        BadPlace{"FlatHill", [](json& d) { place(d, 1)["hills"][1]["height"] = 0; },
                 "environments[0].hills[1].height"},
        BadPlace{"RiverOfOnePoint",
                 [](json& d) {
                   // json::array keeps the outer list, so this is a river with the single point
                   // (0, 0) and not two loose numbers.
                   place(d, 1)["rivers"][0]["points"] = json::array({{0, 0}});
                 },
                 "environments[0].rivers[0].points"},
        BadPlace{"RiverDoublingBack",
                 [](json& d) {
                   // The two points are only 0.5 apart, and the error goes to the second, the one
                   // that comes too soon after the other.
                   place(d, 1)["rivers"][0]["points"] = json::array({{0, 0}, {0, 0.5}});
                 },
                 "environments[0].rivers[0].points[1]"},
        BadPlace{"TooDeep", [](json& d) { place(d, 2)["rivers"][0]["depth"] = 9; },
                 "environments[1].rivers[0].depth"},
        BadPlace{"UnknownScenery", [](json& d) { place(d, 1)["scenery"][0]["kind"] = "castle"; },
                 "environments[0].scenery[0].kind"},
        BadPlace{
            "EmptyArea",
            [](json& d) { place(d, 1)["scenery"][0]["to"] = place(d, 1)["scenery"][0]["from"]; },
            "environments[0].scenery[0].to"},
        BadPlace{"NoColours", [](json& d) { place(d, 1).erase("colours"); },
                 "environments[0].colours"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
