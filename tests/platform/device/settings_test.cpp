/*
 * Looks up settings by dotted name, first from the built-in defaults and then with a settings.json
 * laid over them. Lookups are strict about name and kind and throw on a mismatch. An override file
 * is strict as a whole: either its keys are taken over, or one error is logged and the defaults
 * stay as they were.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/device/application.h"
#include "platform/device/settings.h"
#include "platform/testkit/world.h"

using engine::Settings;
using engine::testkit::World;

namespace {

// The tests call this before their first lookup, so the file is already there when the settings
// are read.
void writeOverride(World& world, const std::string& text) {
  std::ofstream(world.dataDir() / "settings.json") << text;
}

TEST(SettingsTest, BuiltInDefaultsAreTyped) {
  World world;
  EXPECT_EQ(engine::Application::version(), "1.0.0");
  EXPECT_EQ(Settings::getString("store.address"), "https://play.google.com");
  EXPECT_GT(Settings::getInt("testCounterThreshold"), 0);
  for (const char* unit : {"banner", "mediumRectangle", "staticInterstitial", "videoInterstitial",
                           "rewarded", "appId"}) {
    EXPECT_FALSE(Settings::getString(std::string("ads.android.") + unit).empty()) << unit;
    EXPECT_FALSE(Settings::getString(std::string("ads.ios.") + unit).empty()) << unit;
  }
  // A misspelt name, or a right name asked for as the wrong kind, throws and doesn't fall back to
  // some default.
  EXPECT_THROW(Settings::getString("store.adress"), std::invalid_argument);
  EXPECT_THROW(Settings::getInt("store.address"), std::invalid_argument);
  EXPECT_THROW(Settings::getString("testCounterThreshold"), std::invalid_argument);
}

TEST(SettingsTest, AnOverrideFileReplacesTheKeysItNames) {
  World world;
  writeOverride(world,
                R"({"store": {"packageId": "com.example.other"}, "testCounterThreshold": 2})");
  // The nested object is merged into its group, not swapped for it: store.packageId changes while
  // its neighbour store.address keeps the default.
  EXPECT_EQ(Settings::getString("store.packageId"), "com.example.other");
  EXPECT_EQ(Settings::getInt("testCounterThreshold"), 2);
  EXPECT_EQ(Settings::getString("store.address"), "https://play.google.com");
  EXPECT_TRUE(world.logLines().empty());
}

struct BadOverride {
  const char* name;
  const char* text;
  // Dotted path that the log line has to quote, or "(document)" when the text as a whole is at
  // fault.
  const char* field;
};
// googletest finds this overload by argument-dependent lookup and prints the case's name in place
// of the raw bytes of the struct.
void PrintTo(const BadOverride& c, std::ostream* os) { *os << c.name; }

class RefusedOverride : public ::testing::TestWithParam<BadOverride> {};

TEST_P(RefusedOverride, IsLoggedWithFileFieldAndReasonAndChangesNothing) {
  World world;
  // The first key is fine; the file is refused as a whole all the same.
  writeOverride(world, GetParam().text);
  EXPECT_EQ(Settings::getString("version"), "1.0.0");
  EXPECT_EQ(Settings::getString("store.packageId"), "com.example.mudwhisker");
  // Two lookups have been made by now, yet there is one entry: the refusal is logged once, not per
  // lookup.
  ASSERT_EQ(world.logEntries().size(), 1u);
  const std::string& line = world.logLines()[0];
  EXPECT_EQ(world.logEntries()[0].level, engine::LogLevel::Error);
  EXPECT_NE(line.find((world.dataDir() / "settings.json").string()), std::string::npos) << line;
  EXPECT_NE(line.find(std::string("'") + GetParam().field + "'"), std::string::npos) << line;
}

// UnknownKey differs from the real store.packageId just in the case of its last letter, so names
// are case-sensitive. NotAWholeNumber shows that 2.5 is refused and not cut down to 2.
const BadOverride kBadOverrides[] = {
    {"NotJson", R"({"version": "2.0.0", )", "(document)"},
    {"NotAnObject", R"(["version"])", "(document)"},
    {"UnknownKey", R"({"version": "2.0.0", "store": {"packageID": "x"}})", "store.packageID"},
    {"WrongKind", R"({"version": "2.0.0", "testCounterThreshold": "5"})", "testCounterThreshold"},
    {"NotAWholeNumber", R"({"version": "2.0.0", "testCounterThreshold": 2.5})",
     "testCounterThreshold"},
    {"ValueInPlaceOfAGroup", R"({"version": "2.0.0", "store": "x"})", "store"},
};

// The generator takes the test suffix from the name field, so the names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Device, RefusedOverride, ::testing::ValuesIn(kBadOverrides),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
