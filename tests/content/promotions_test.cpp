/*
 * Covers the catalogue of promoted games from its JSON to the object that lives in the game. The
 * good path parses the embedded file, instantiates its prefab, decodes the save file that this
 * writes and compares it with the catalogue, then changes scene and compares again. The bad path
 * starts from the same embedded JSON, spoils one field for each case, and expects a DataError
 * naming that field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include <nlohmann/json.hpp>

#include "content/DataError.h"
#include "content/Promotions.h"
#include "monetization/PromoController.h"
#include "monetization/PromoDataController.h"
#include "platform/device/embedded_files.h"
#include "platform/testkit/world.h"
#include "state/SaveCodec.h"

using game::content::DataError;
using game::content::Promotions;

namespace {

// Parses afresh on each call, so a case can spoil its copy without touching the next one's.
nlohmann::json embeddedJson() {
  return nlohmann::json::parse(engine::embeddedFile("promotions.json"));
}

TEST(PromotionsTest, TheEmbeddedCatalogueHasGamesWithAndWithoutAWidePicture) {
  Promotions promotions = Promotions::embedded();
  ASSERT_FALSE(promotions.games.empty());
  const auto wide = std::count_if(promotions.games.begin(), promotions.games.end(),
                                  [](const auto& game) { return !game.RectangleIcon.empty(); });
  // Both bounds are strict: at least one game must have a wide picture and at least one must not,
  // so the embedded data exercises both kinds.
  EXPECT_GT(wide, 0);
  EXPECT_LT(wide, static_cast<long>(promotions.games.size()));
  ASSERT_FALSE(promotions.promotions.empty());
  // One picture for each promotion and in the same order, so an index into one list fits the
  // other.
  EXPECT_EQ(promotions.pictures().size(), promotions.promotions.size());
  EXPECT_EQ(promotions.pictures()[0], promotions.promotions[0].Picture);
}

TEST(PromotionsTest, ThePromotionObjectWritesTheDefaultsLinkedToTheStorePagesAndOutlivesScenes) {
  engine::testkit::World world;
  world.engine().registerScene("next", 1, [](engine::Scene&) {});
  Promotions promotions = Promotions::embedded();
  engine::instantiate(promotions.prefab());
  ASSERT_TRUE(game::PromoController::instance);
  EXPECT_EQ(game::PromoController::instance->adsList, promotions.games);

  // Opened as binary because the save is encoded bytes, which text mode could alter on some
  // platforms.
  std::ifstream in(world.dataDir() / "Promodata.Gd", std::ios::binary);
  auto saved = game::decodePromo(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                                           std::istreambuf_iterator<char>()));
  ASSERT_EQ(saved.PromoListList.size(), promotions.promotions.size());
  for (std::size_t i = 0; i < promotions.promotions.size(); ++i) {
    // Saved ids count from 1 in list order, so promotions[0] is saved with Id 1.
    EXPECT_EQ(saved.PromoListList[i].Id, static_cast<int>(i) + 1);
    // The link isn't in the catalogue; it is made from the promotion's BundleId. This is why the
    // cases further down refuse ids that would change the link's meaning.
    EXPECT_EQ(saved.PromoListList[i].gameLink,
              "https://play.google.com/store/apps/details?id=" + promotions.promotions[i].BundleId);
    EXPECT_FALSE(saved.PromoListList[i].isPromoClicked);
  }

  engine::SceneManager::loadScene("next");
  world.step();
  ASSERT_EQ(engine::SceneManager::activeScene().name(), "next");
  EXPECT_TRUE(game::PromoController::instance);
  // The controller's data in memory still equals what was read from the file before the scene
  // changed.
  EXPECT_EQ(game::PromoDataController::Instance->playerData, saved);
}

TEST(PromotionsTest, AStudioWithNothingToPromoteIsAccepted) {
  // Both lists are present but empty. Having nothing to show is valid, unlike a list of the wrong
  // type.
  Promotions promotions = Promotions::parse(R"({"games": [], "promotions": []})");
  EXPECT_TRUE(promotions.games.empty());
  EXPECT_TRUE(promotions.promotions.empty());
}

struct BadCase {
  const char* name;
  std::function<void(nlohmann::json&)> spoil;
  // The full path of the field, with indexes from 0, as the error has to give it.
  const char* field;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadPromotions : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadPromotions, AreRefusedWithFieldAndReason) {
  nlohmann::json doc = embeddedJson();
  GetParam().spoil(doc);
  try {
    // Goes through text again, so the parser sees the spoiled document just as it would see a
    // file. The second argument is the name that the error must report.
    Promotions::parse(doc.dump(), "promotions.json");
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), "promotions.json");
    EXPECT_EQ(e.field(), GetParam().field) << e.what();
    // Only the presence of a reason is checked, so its wording can change without touching the
    // cases.
    EXPECT_FALSE(e.reason().empty());
  }
}

// The indexes rely on the embedded catalogue having at least four games and three promotions: with
// nlohmann, [] on a mutable array past its end adds null entries, which would turn a case into a
// different fault. A repeated BundleId is reported at the later game, games[3], and promotion ids
// must follow the order, so promotions[1] may only have Id 2. Ratings are text holding a number,
// hence 4.5 as a bare number is refused.
const BadCase kBad[] = {
    {"GamesNotAList", [](auto& d) { d["games"] = 3; }, "games"},
    {"UnknownTopField", [](auto& d) { d["banners"] = nlohmann::json::array(); }, "banners"},
    {"NoName", [](auto& d) { d["games"][1].erase("Name"); }, "games[1].Name"},
    {"EmptyIcon", [](auto& d) { d["games"][0]["Icon"] = ""; }, "games[0].Icon"},
    {"EmptyWidePicture", [](auto& d) { d["games"][0]["RectangleIcon"] = ""; },
     "games[0].RectangleIcon"},
    {"WidePictureNotText", [](auto& d) { d["games"][0]["RectangleIcon"] = nullptr; },
     "games[0].RectangleIcon"},
    {"MisspeltField", [](auto& d) { d["games"][2]["Punchline"] = "x"; }, "games[2].Punchline"},
    {"BundleWithASpace", [](auto& d) { d["games"][0]["BundleId"] = "com.example.two words"; },
     "games[0].BundleId"},
    {"BundleThatBendsTheLink", [](auto& d) { d["games"][0]["BundleId"] = "a.b&id=evil"; },
     "games[0].BundleId"},
    {"BundleOfOneName", [](auto& d) { d["games"][0]["BundleId"] = "snowpaw"; },
     "games[0].BundleId"},
    {"BundleEndingInADot", [](auto& d) { d["games"][0]["BundleId"] = "com.example."; },
     "games[0].BundleId"},
    {"BundleTwice", [](auto& d) { d["games"][3]["BundleId"] = d["games"][1]["BundleId"]; },
     "games[3].BundleId"},
    {"RatingInWords", [](auto& d) { d["games"][1]["Rating"] = "great"; }, "games[1].Rating"},
    {"RatingAboveFive", [](auto& d) { d["games"][1]["Rating"] = "5.5"; }, "games[1].Rating"},
    {"RatingAsNumber", [](auto& d) { d["games"][1]["Rating"] = 4.5; }, "games[1].Rating"},
    {"PromotionIdOutOfOrder", [](auto& d) { d["promotions"][1]["Id"] = 3; }, "promotions[1].Id"},
    {"PromotionOfAnUnknownGame",
     [](auto& d) { d["promotions"][0]["BundleId"] = "com.example.nowhere"; },
     "promotions[0].BundleId"},
    {"PromotionWithoutPicture", [](auto& d) { d["promotions"][2].erase("Picture"); },
     "promotions[2].Picture"},
};

// The case names become test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Content, BadPromotions, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
