/*
 * Runs the saved ad flags, the installed-package lookup and the device check against simulated
 * state. Every case builds its own World first, then sets preferences, packages or system values,
 * and only then calls the code. That order matters because AdConstants::limitAds is a static that
 * the check only raises: a false row after a true one passes only if the new World starts with it
 * down.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "monetization/AdConstants.h"
#include "monetization/VarnDeviceSettings.h"
#include "platform/device/host.h"
#include "platform/device/preferences.h"
#include "platform/device/system_info.h"
#include "platform/testkit/world.h"

using engine::testkit::World;
using game::AdConstants;

namespace {

TEST(AdConstantsTest, EachPreferenceReadsOneUntilItsWriterStoresZero) {
  struct Case {
    // A null writer marks a flag that is only read here; its case ends after the three reads.
    const char* key;
    bool (*reader)();
    void (*writer)();
  };
  const Case cases[] = {
      {"userConsent", &AdConstants::userConsentFunc, nullptr},
      {"ADS_KEY", &AdConstants::shouldDisplayAds, &AdConstants::disableAds},
      {"RATE_KEY", &AdConstants::shouldDisplayRateMenu, &AdConstants::userHasRatedApp},
      {"CP_Menu", &AdConstants::shouldDisplayCPMenu, &AdConstants::userHasClickedCrossPromo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    World world;
    EXPECT_TRUE(c.reader());
    engine::Preferences::setInt(c.key, 2);  // only 1 reads as true
    EXPECT_FALSE(c.reader());
    engine::Preferences::setInt(c.key, 1);
    EXPECT_TRUE(c.reader());
    if (!c.writer) continue;
    c.writer();
    EXPECT_FALSE(c.reader());
    // Reading the file back shows that the key reached the disk. Only the quoted key is searched
    // for, as the reader has just confirmed the value.
    std::ifstream saved(world.dataDir() / "prefs.json");
    std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(std::string("\"") + c.key + "\""), std::string::npos) << text;
  }
}

TEST(AdConstantsTest, APackageIsPresentOnlyByItsExactName) {
  World world;
  engine::Host::setInstalledPackages({"com.example.racer", "com.example.farm"});
  EXPECT_TRUE(AdConstants::checkPackageAppIsPresent("com.example.farm"));
  EXPECT_FALSE(AdConstants::checkPackageAppIsPresent("com.example.Farm"));
  // This is a prefix of both installed names, so prefix or substring matching would wrongly accept
  // it.
  EXPECT_FALSE(AdConstants::checkPackageAppIsPresent("com.example"));
  EXPECT_FALSE(AdConstants::checkPackageAppIsPresent(""));
}

TEST(DeviceTierTest, ThatAndroidReleaseOrLessThanAGigabyteLimitsAds) {
  struct Case {
    const char* system;
    int megabytes;
    bool limited;
  };
  // The first row has ample memory, so only the system string can limit it. The two API-28 rows
  // pin the boundary: 1023 limits, 1024 does not.
  const Case cases[] = {
      {"Android OS 8.1.0 / API-27 (OPM1.171019.011)", 8192, true},
      {"Android OS 9 / API-28", 1023, true},
      {"Android OS 9 / API-28", 1024, false},
      {"android os 8.1.0 / API-27", 4096, false},  // the test is case-sensitive
      {"Linux 6.1.0 x86_64", 0, true},             // memory unknown reads as none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.system) + ", " + std::to_string(c.megabytes) + " MB");
    World world;
    engine::SystemInfo::setOperatingSystem(c.system);
    engine::SystemInfo::setSystemMemorySize(c.megabytes);
    // No frame is stepped before the flag is read, so the check must run while the component is
    // being added.
    world.scene().createObject("Device").addComponent<game::VarnDeviceSettings>();
    EXPECT_EQ(AdConstants::limitAds, c.limited);
  }
}

TEST(DeviceTierTest, AStrongDeviceNeverClearsTheFlag) {
  World world;
  engine::SystemInfo::setOperatingSystem("Android OS 8.1.0 / API-27");
  auto& check = world.scene().createObject("Device").addComponent<game::VarnDeviceSettings>();
  ASSERT_TRUE(AdConstants::limitAds);
  engine::SystemInfo::setOperatingSystem("Android OS 12 / API-31");
  engine::SystemInfo::setSystemMemorySize(8192);
  check.LowDeviceCheck();
  EXPECT_TRUE(AdConstants::limitAds);
}

}  // namespace
