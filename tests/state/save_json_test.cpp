/*
 * Checks the JSON form of the saved records: the exact text produced, the values read back and the
 * messages for text that is refused. Fixture texts tie the JSON to the binary files. Float tests
 * send single values through BestTime and look at the printed characters as well as the bits, and
 * the error tests expect std::invalid_argument with the path of the offending member.
 */
#include "state/SaveJson.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "state/fixture_files.h"

namespace game {
namespace {

using game::testing::fixtureBytes;
using game::testing::fixtureJson;

// Comparing the text exactly also fixes member order, spacing and number format, so a change to
// any of them shows here.
TEST(SaveJson, FixtureTextsGiveTheFixtureRecordsAndBack) {
  for (const char* name : {"save-default5", "save-empty-lists", "promo-two"}) {
    const std::string text = fixtureJson(std::string(name) + ".json");
    const SavedRecord record = recordFromJson(text);
    EXPECT_EQ(record, decodeRecord(fixtureBytes(std::string(name) + ".Gd"))) << name;
    EXPECT_EQ(toJson(record), text) << name;
  }
}

PlayerDataSerializeable withBestTime(float value) {
  PlayerDataSerializeable r;
  r.BestTime = value;
  return r;
}

// Takes the raw characters between the key and the next comma. This needs the key to be present,
// another member after it and no comma inside the value.
std::string bestTimeText(const std::string& json) {
  const std::string key = "\"BestTime\":";
  const auto start = json.find(key) + key.size();
  return json.substr(start, json.find(',', start) - start);
}

struct FloatCase {
  float value;
  const char* text;
};
void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.text; }

class SaveJsonFloats : public ::testing::TestWithParam<FloatCase> {};

// Bits are compared because == treats -0.0 and 0.0 as equal and would miss a lost sign.
TEST_P(SaveJsonFloats, PrintShortestAndReadBackBitForBit) {
  const float value = GetParam().value;
  const std::string json = toJson(withBestTime(value));
  EXPECT_EQ(bestTimeText(json), GetParam().text);
  const auto back = std::get<PlayerDataSerializeable>(recordFromJson(json)).BestTime;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value));
}

// The values sit on both sides of each change of notation: 1e14 is written out and 1e15 takes an
// exponent, 1e-5 is written out and 1.5e-6 is not. Negative zero keeps a fraction, "-0.0", while
// zero is plain "0". JSON has no number for infinity, so it travels as a quoted word.
INSTANTIATE_TEST_SUITE_P(
    Values, SaveJsonFloats,
    ::testing::Values(FloatCase{1.0F, "1"}, FloatCase{500000.0F, "500000"}, FloatCase{0.1F, "0.1"},
                      FloatCase{-2.5F, "-2.5"}, FloatCase{0.33333334F, "0.33333334"},
                      FloatCase{16777216.0F, "16777216"}, FloatCase{1e14F, "100000000000000"},
                      FloatCase{1e15F, "1e+15"}, FloatCase{1e-5F, "0.00001"},
                      FloatCase{1.25e-5F, "0.0000125"}, FloatCase{123456.7F, "123456.7"},
                      FloatCase{1.5e-6F, "1.5e-06"}, FloatCase{3.4028235e38F, "3.4028235e+38"},
                      FloatCase{1e-45F, "1e-45"}, FloatCase{-0.0F, "-0.0"}, FloatCase{0.0F, "0"},
                      FloatCase{std::numeric_limits<float>::infinity(), "\"Infinity\""},
                      FloatCase{-std::numeric_limits<float>::infinity(), "\"-Infinity\""}));

// Kept apart from the table because only being NaN is required here, not any particular bit
// pattern.
TEST(SaveJson, NotANumberTravelsAsText) {
  const std::string json = toJson(withBestTime(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(bestTimeText(json), "\"NaN\"");
  EXPECT_TRUE(std::isnan(std::get<PlayerDataSerializeable>(recordFromJson(json)).BestTime));
}

TEST(SaveJson, EscapesEverythingOutsidePrintableAscii) {
  PromoDataSrialized promo;
  promo.PromoListList.add({1, "a\"b\\c/\n\t\x01\x7F\u00E9\U0001F415", false});
  const std::string json = toJson(promo);
  EXPECT_NE(json.find(R"("a\"b\\c/\n\t\u0001\u007F\u00E9\uD83D\uDC15")"), std::string::npos)
      << json;
  EXPECT_EQ(std::get<PromoDataSrialized>(recordFromJson(json)), promo);
}

// The text holds just the entries, not capacity or version, so both come from adding them again:
// five additions make version 5 and outgrow four slots, giving capacity 8.
TEST(SaveJson, ListsFromTextAreBuiltFresh) {
  PlayerDataSerializeable r;
  for (int i = 0; i < 5; ++i) {
    r.CarsList.add(PlayerCar{});
  }
  const auto back = std::get<PlayerDataSerializeable>(recordFromJson(toJson(r)));
  EXPECT_EQ(back.CarsList.capacity(), 8);
  EXPECT_EQ(back.CarsList.version(), 5);
}

struct BadJson {
  const char* name;
  // Owns its text, since several cases assemble it at run time.
  std::string text;
  const char* message;
};

void PrintTo(const BadJson& c, std::ostream* out) { *out << c.name; }

// Places the entry at index 0 of an otherwise valid promo record, which is why the expected paths
// begin with /value/PromoListList/0.
std::string promoWithEntry(const std::string& entry) {
  return R"({"class":"PromoDataSrialized","value":{"PromoListList":[)" + entry + "]}}";
}

class SaveJsonErrors : public ::testing::TestWithParam<BadJson> {};

// Only std::invalid_argument is caught; any other exception type fails the test.
TEST_P(SaveJsonErrors, SayWhereAndWhy) {
  try {
    recordFromJson(GetParam().text);
    FAIL() << "accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
        << error.what();
  }
}

// The integer limits are tested one step outside the 32-bit range, 2147483648 and -2147483649.
// Missing and unknown members are both refused, at the top level as well as inside an entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveJsonErrors,
    ::testing::Values(
        BadJson{"NotJson", "{\"class\":", "not JSON"},
        BadJson{"NotAnObject", "[1]", "at /: expected an object"},
        BadJson{"UnknownClass", R"({"class":"Other","value":{}})", "at /class: expected"},
        BadJson{"MissingValue", R"({"class":"PromoDataSrialized"})", "at /value: missing"},
        BadJson{"ExtraTopMember",
                R"({"class":"PromoDataSrialized","value":{"PromoListList":[]},"x":1})",
                "at /x: unknown member"},
        BadJson{"ListNotArray", R"({"class":"PromoDataSrialized","value":{"PromoListList":{}}})",
                "at /value/PromoListList: expected an array"},
        BadJson{"MissingField", promoWithEntry(R"({"Id":1,"gameLink":null})"),
                "at /value/PromoListList/0/isPromoClicked: missing"},
        BadJson{"ExtraField",
                promoWithEntry(R"({"Id":1,"gameLink":null,"isPromoClicked":true,"n":0})"),
                "at /value/PromoListList/0/n: unknown member"},
        BadJson{"IntAsText", promoWithEntry(R"({"Id":"1","gameLink":null,"isPromoClicked":true})"),
                "at /value/PromoListList/0/Id: expected an integer"},
        BadJson{"IntAsFraction",
                promoWithEntry(R"({"Id":1.5,"gameLink":null,"isPromoClicked":true})"),
                "expected an integer"},
        BadJson{"IntTooLarge",
                promoWithEntry(R"({"Id":2147483648,"gameLink":null,"isPromoClicked":true})"),
                "out of range for a 32-bit integer"},
        BadJson{"IntTooSmall",
                promoWithEntry(R"({"Id":-2147483649,"gameLink":null,"isPromoClicked":true})"),
                "out of range for a 32-bit integer"},
        BadJson{"BoolAsNumber", promoWithEntry(R"({"Id":1,"gameLink":null,"isPromoClicked":1})"),
                "expected true or false"},
        BadJson{"LinkAsNumber", promoWithEntry(R"({"Id":1,"gameLink":5,"isPromoClicked":true})"),
                "expected a string or null"},
        BadJson{"FloatTooLarge",
                [] {
                  // A default record prints its BestTime as 500000, and those six characters are
                  // swapped for the bad value. 1e39 is a valid JSON number but lies above the
                  // largest float, about 3.4e38.
                  std::string text = toJson(PlayerDataSerializeable{});
                  text.replace(text.find("500000"), 6, "1e39");
                  return text;
                }(),
                "at /value/BestTime: out of range for a float"},
        BadJson{"FloatAsWord",
                [] {
                  // Quoted text is accepted for NaN and the infinities, so a different word has to
                  // be refused separately.
                  std::string text = toJson(PlayerDataSerializeable{});
                  text.replace(text.find("500000"), 6, "\"fast\"");
                  return text;
                }(),
                "at /value/BestTime: expected a number"}));

}  // namespace
}  // namespace game
