/*
 * Checks that the embedded catalogue yields the starting values of a player-data object, and that
 * a spoiled one is refused with a DataError. Each refusal case takes a fresh parse of the embedded
 * JSON, breaks one place in it through a lambda and dumps it back to text for Catalogue::parse.
 * The rest of the document stays as embedded, so the reported field points at that one change. The
 * last test feeds text that is not JSON and checks the file name alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/Catalogue.h"
#include "content/DataError.h"
#include "platform/device/embedded_files.h"
#include "platform/testkit/world.h"
#include "state/PlayerData.h"

using game::content::Catalogue;
using game::content::DataError;

namespace {

nlohmann::json embeddedJson() {
  return nlohmann::json::parse(engine::embeddedFile("catalogue.json"));
}

TEST(CatalogueTest, EmbeddedCatalogueBuildsTheDefaultsObject) {
  engine::testkit::World world;
  Catalogue catalogue = Catalogue::embedded();
  ASSERT_EQ(catalogue.vehicles.size(), 5u);
  ASSERT_EQ(catalogue.environments.size(), 3u);
  engine::GameObject& object = engine::instantiate(catalogue.playerDataPrefab());
  auto* defaults = object.getComponent<game::PlayerData>();
  ASSERT_NE(defaults, nullptr);
  EXPECT_EQ(defaults->PlayerGold, catalogue.startingCoins);
  EXPECT_EQ(defaults->PlayerCash, catalogue.startingCash);
  ASSERT_EQ(defaults->CarsList.size(), 5u);
  // IDs count from one while the list counts from zero, so index 2 holds ID 3.
  EXPECT_EQ(defaults->CarsList[2]->ID, 3);
  EXPECT_EQ(defaults->CarsList[2]->Speed, catalogue.vehicles[2].Speed);
  EXPECT_EQ(defaults->envioronmentList[1]->UnlockPrice, catalogue.environments[1].UnlockPrice);
}

struct BadCase {
  const char* name;
  std::function<void(nlohmann::json&)> spoil;
  const char* field;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadCatalogue : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCatalogue, IsRefusedWithFieldAndReason) {
  nlohmann::json doc = embeddedJson();
  GetParam().spoil(doc);
  try {
    // The second argument is the name the error must carry; the text parsed is the spoiled copy,
    // not the embedded file.
    Catalogue::parse(doc.dump(), "catalogue.json");
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), "catalogue.json");
    EXPECT_EQ(e.field(), GetParam().field) << e.what();
    EXPECT_FALSE(e.reason().empty());
  }
}

// Paths use zero-based indices, and a wrong count names the whole array. For example, vehicles[3]
// must have ID 4, so 7 is refused there, while erasing index 4 leaves four vehicles and is
// reported as "vehicles".
const BadCase kBad[] = {
    {"MissingCoins", [](auto& d) { d.erase("startingCoins"); }, "startingCoins"},
    {"NegativeCash", [](auto& d) { d["startingCash"] = -1; }, "startingCash"},
    {"UnknownField", [](auto& d) { d["startingGems"] = 5; }, "startingGems"},
    {"SpeedAsText", [](auto& d) { d["vehicles"][1]["Speed"] = "fast"; }, "vehicles[1].Speed"},
    {"SpeedBeyondBars", [](auto& d) { d["vehicles"][1]["Speed"] = 500; }, "vehicles[1].Speed"},
    {"IdOutOfOrder", [](auto& d) { d["vehicles"][3]["ID"] = 7; }, "vehicles[3].ID"},
    {"TooFewVehicles", [](auto& d) { d["vehicles"].erase(4); }, "vehicles"},
    {"FirstVehicleLocked", [](auto& d) { d["vehicles"][0]["isLocked"] = true; },
     "vehicles[0].isLocked"},
    {"FourEnvironments", [](auto& d) { d["environments"].push_back(d["environments"][0]); },
     "environments"},
    {"EnvironmentNotObject", [](auto& d) { d["environments"][2] = 3; }, "environments[2]"},
};

INSTANTIATE_TEST_SUITE_P(Content, BadCatalogue, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogueTest, SyntaxErrorNamesTheFile) {
  try {
    Catalogue::parse("{\"vehicles\": [", "broken.json");
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), "broken.json");
  }
}

}  // namespace
