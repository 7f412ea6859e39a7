/*
 * Stores typed values through Preferences and checks what comes back in the same world, in a later
 * one, and from a damaged prefs.json. The file lies in the current data directory, so two worlds
 * share preferences when both point at the same directory. Values live in memory until save()
 * writes them out, and the file is loaded lazily, after the world has been built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/device/application.h"
#include "platform/device/preferences.h"
#include "platform/testkit/world.h"

using engine::Preferences;
using engine::testkit::World;
namespace fs = std::filesystem;

namespace {

// A file that can't be opened reads as empty text, so a missing file shows up as a failed
// comparison.
std::string readText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// A data directory that outlives the worlds pointed at it.
class SharedDataDir : public ::testing::Test {
 protected:
  // The random suffix keeps test runs that overlap in time from sharing a directory.
  SharedDataDir()
      : dir_(fs::temp_directory_path() /
             ("mudwhisker-prefs-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(dir_);
  }
  ~SharedDataDir() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(SharedDataDir, SavedPreferencesAreThereForTheNextRun) {
  {
    World world;
    // Set before the first preference is touched, so that loading and saving use the shared
    // directory and not the world's own.
    engine::Application::setDataPath(dir_);
    Preferences::setInt("ADS_KEY", 0);
    Preferences::setFloat("sensitivity", 0.1f);
    Preferences::setString("name", "Rex \"the\" dog \xC3\xA9");
    Preferences::setInt("unsaved", 1);
    Preferences::deleteKey("unsaved");
    EXPECT_TRUE(Preferences::save());
    Preferences::setInt("after save", 1);  // never saved: lost with the run
  }
  World world;
  engine::Application::setDataPath(dir_);
  EXPECT_EQ(Preferences::getInt("ADS_KEY", 1), 0);
  // Compared exactly: 0.1f has to survive the trip through the file as the very same float.
  EXPECT_EQ(Preferences::getFloat("sensitivity"), 0.1f);
  EXPECT_EQ(Preferences::getString("name"), "Rex \"the\" dog \xC3\xA9");
  EXPECT_FALSE(Preferences::hasKey("unsaved"));
  EXPECT_FALSE(Preferences::hasKey("after save"));
  EXPECT_TRUE(world.logLines().empty());
}

TEST(PreferencesTest, AbsentKeysAndKeysOfAnotherKindReadAsTheDefault) {
  World world;
  EXPECT_EQ(Preferences::getInt("RATE_KEY", 1), 1);
  // A key holds one value of one kind. The float 0 is not converted for getInt, and the later
  // setInt replaces it, so getFloat then falls back to 5.
  Preferences::setFloat("RATE_KEY", 0.0f);
  EXPECT_EQ(Preferences::getInt("RATE_KEY", 1), 1);
  EXPECT_EQ(Preferences::getString("RATE_KEY", "none"), "none");
  Preferences::setInt("RATE_KEY", 0);
  EXPECT_EQ(Preferences::getInt("RATE_KEY", 1), 0);
  EXPECT_EQ(Preferences::getFloat("RATE_KEY", 5.0f), 5.0f);
  Preferences::deleteAll();
  EXPECT_FALSE(Preferences::hasKey("RATE_KEY"));
}

TEST(PreferencesTest, NonFiniteFloatsAreRefusedSoTheFileStaysReadable) {
  World world;
  Preferences::setFloat("speed", 2.0f);
  // JSON has no way to write infinity. The refused call leaves the earlier 2 in place.
  Preferences::setFloat("speed", std::numeric_limits<float>::infinity());
  EXPECT_EQ(Preferences::getFloat("speed"), 2.0f);
  EXPECT_TRUE(world.logContains("not storing"));
}

class UnreadablePreferences : public ::testing::TestWithParam<const char*> {};

TEST_P(UnreadablePreferences, AreKeptAsideWithOneWarningAndTheDefaultsUsed) {
  World world;
  fs::path file = world.dataDir() / "prefs.json";
  // Written after the world is built but before the first read, which is when the file gets
  // loaded.
  writeText(file, GetParam());

  EXPECT_EQ(Preferences::getInt("CP_Menu", 1), 1);
  EXPECT_EQ(readText(world.dataDir() / "prefs.json.unreadable"), GetParam());
  EXPECT_FALSE(fs::exists(file));
  ASSERT_EQ(world.logEntries().size(), 1u);
  EXPECT_EQ(world.logEntries()[0].level, engine::LogLevel::Warning);
  EXPECT_NE(world.logLines()[0].find("prefs.json"), std::string::npos);

  // With the bad file moved away its name is free again, so saving works as usual and the kept
  // copy is not overwritten.
  Preferences::setInt("CP_Menu", 0);
  EXPECT_TRUE(Preferences::save());
  EXPECT_NE(readText(file).find("\"CP_Menu\": 0"), std::string::npos);
}

// A cut-off object, plain text, an array, and three well-formed objects whose value doesn't fit: a
// boolean, a number beyond the 32-bit limit of 2147483647, and null.
INSTANTIATE_TEST_SUITE_P(Device, UnreadablePreferences,
                         ::testing::Values("{\"ADS_KEY\": 0", "not json at all", "[1, 2]",
                                           "{\"ADS_KEY\": true}", "{\"ADS_KEY\": 99999999999}",
                                           "{\"ADS_KEY\": null}"));

}  // namespace
