/*
 * Checks the advertising prefab and the first scene's device check inside a simulated engine
 * world. Settings become an AdsDef, adsPrefab turns that into a prefab, and instantiating it
 * yields one object whose components are compared with the same settings. The parameterized cases
 * damage one part of a valid definition and expect the refusal while the prefab is being made,
 * before anything is instantiated. The last test turns on wake order: the device facts must be set
 * before the build scope closes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "content/AdsPrefab.h"
#include "content/CrossPromotionPrefab.h"
#include "content/DeviceTier.h"
#include "monetization/AdConstants.h"
#include "monetization/AdmobAdListener.h"
#include "monetization/AdsManager.h"
#include "monetization/InternetCheck.h"
#include "monetization/MediationInitialization.h"
#include "platform/core/errors.h"
#include "platform/device/settings.h"
#include "platform/device/system_info.h"
#include "platform/testkit/world.h"
#include "support/loopback_server.h"

using game::content::AdsDef;
using game::content::adsPrefab;

namespace {

TEST(AdsPrefab, PutsTheFourPartsOnOneObjectWithTheIdsOfTheSettings) {
  engine::testkit::World world;
  // Written once the world has supplied its data directory but before the prefab is instantiated,
  // so the probe address is in place by the time the parts are created.
  std::ofstream(world.dataDir() / "settings.json")
      << R"({"connectivityProbe": ")" << mwtest::LoopbackServer::refusedUrl() << R"("})";
  engine::GameObject& ads =
      engine::instantiate(adsPrefab(AdsDef::fromSettings(game::content::crossPromotionPrefab())));
  auto* manager = ads.getComponent<game::AdsManager>();
  auto* adapter = ads.getComponent<game::AdmobAdListener>();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(game::MediationInitialization::Instance.get(),
            ads.getComponent<game::MediationInitialization>());
  EXPECT_EQ(game::InternetCheck::Instance.get(), ads.getComponent<game::InternetCheck>());
  EXPECT_EQ(manager->CrossPromotionTemplate.name(), "CrossPromotion");
  EXPECT_FALSE(manager->testMode);

  // Reads the expected values through the settings themselves, so changing an id there needs no
  // change here.
  const auto setting = [](const std::string& key) { return engine::Settings::getString(key); };
  // The Android set is the active one; the iOS set is carried along.
  const std::pair<const std::string&, const char*> fields[] = {
      {adapter->admobAppId, "ads.android.appId"},
      {adapter->admobBanner, "ads.android.banner"},
      {adapter->admobStatic, "ads.android.staticInterstitial"},
      {adapter->admobInterstitial, "ads.android.videoInterstitial"},
      {adapter->admobRewarded, "ads.android.rewarded"},
      {adapter->admobNativeBanner, "ads.android.mediumRectangle"},
      {adapter->ios_admobAppId, "ads.ios.appId"},
      {adapter->ios_admobBanner, "ads.ios.banner"},
      {adapter->ios_admobStatic, "ads.ios.staticInterstitial"},
      {adapter->ios_admobInterstitial, "ads.ios.videoInterstitial"},
      {adapter->ios_admobRewarded, "ads.ios.rewarded"},
      {adapter->ios_admobNativeBanner, "ads.ios.mediumRectangle"},
  };
  // The first half of each pair refers to the adapter's own string, so nothing is copied; the key
  // is printed to tell which id differs.
  for (const auto& [field, key] : fields) EXPECT_EQ(field, setting(key)) << key;

  world.step();  // started: kept for the whole run
  EXPECT_EQ(&ads.scene(), &world.engine().persistentScene());
}

// One damaged definition: spoil alters a valid AdsDef in place, and message is the complete error
// text, compared exactly.
struct BadDef {
  const char* name;
  std::function<void(AdsDef&)> spoil;
  const char* message;
};
// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// raw bytes.
void PrintTo(const BadDef& c, std::ostream* os) { *os << c.name; }

class BadAdsDef : public ::testing::TestWithParam<BadDef> {};

TEST_P(BadAdsDef, IsRefusedWhenThePrefabIsMade) {
  engine::testkit::World world;
  AdsDef def = AdsDef::fromSettings(game::content::crossPromotionPrefab());
  GetParam().spoil(def);
  try {
    adsPrefab(def);
    // Reached only when nothing was thrown. An exception of another type passes the catch below
    // and also fails the test.
    FAIL() << "accepted";
  } catch (const engine::UsageError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

const BadDef kBad[] = {
    {"NoAndroidBanner", [](AdsDef& d) { d.android.banner.clear(); },
     "AdsDef.check: android.banner is empty"},
    {"NoIosRewarded", [](AdsDef& d) { d.ios.rewarded.clear(); },
     "AdsDef.check: ios.rewarded is empty"},
    {"NoPanel", [](AdsDef& d) { d.crossPromotion = engine::Prefab(); },
     "AdsDef.check: crossPromotion is not set"},
};

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Content, BadAdsDef, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceTier, TheFirstScenesCheckMarksAWeakDeviceAsTheSceneIsBuilt) {
  engine::testkit::World world;
  engine::SystemInfo::setOperatingSystem("Android OS 12 / API-31");
  // Both device facts precede the build scope, because the check runs when that scope ends and the
  // new object wakes.
  engine::SystemInfo::setSystemMemorySize(768);
  {
    engine::Engine::BuildScope scope(world.engine());
    game::content::addDeviceTier(world.scene());
    EXPECT_FALSE(game::AdConstants::limitAds);  // not before it wakes
  }
  EXPECT_TRUE(game::AdConstants::limitAds);
  EXPECT_NE(world.find("VarnDeviceSettings"), nullptr);
}

}  // namespace
