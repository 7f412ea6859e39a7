/*
 * Drives the analytics components inside a fresh World and reads the results back from the static
 * Analytics event list, the file in the world's data directory and the world's log. Components are
 * spawned on new scene objects, their calls append events, and the parameters are compared as
 * text. The manager tests add the routing by analyticsType, the parameter key taken from the
 * application version, and the lookup behind Instance(). The event counts rely on the World being
 * built first in a test, so that the list starts empty.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "monetization/AnalyticsManager.h"
#include "monetization/EngineAnalyticsScript.h"
#include "monetization/VarnAnalysisManager.h"
#include "platform/ads/analytics.h"
#include "platform/testkit/world.h"

using engine::Analytics;
using engine::testkit::World;
using game::AnalyticsType;

namespace {

template <class T>
T& spawn(World& world, const char* name) {
  return world.scene().createObject(name).addComponent<T>();
}

TEST(EngineAnalyticsTest, EventsCarryTextParametersAndAnAbsentNameIsEmpty) {
  World world;
  auto& script = spawn<game::EngineAnalyticsScript>(world, "Analytics");
  EXPECT_EQ(game::EngineAnalyticsScript::instance.get(), &script);
  // The 7 goes in as a number and comes back below as the text "7", both in memory and in the log
  // file.
  script.AddEngineEvent("level_complete", {{"level_index", 7}, {"WinOrLoose", "Won"}});
  // A call without a name is still recorded, which is why two events are expected.
  script.AddEngineEvent(std::nullopt);
  ASSERT_EQ(Analytics::events().size(), 2u);
  const engine::AnalyticsEvent& first = Analytics::events()[0];
  EXPECT_EQ(first.name, "level_complete");
  // An ASSERT, because the next line dereferences the pointer and a missing parameter gives null.
  ASSERT_NE(first.parameter("level_index"), nullptr);
  EXPECT_EQ(*first.parameter("level_index"), "7");
  EXPECT_EQ(*first.parameter("WinOrLoose"), "Won");
  EXPECT_EQ(Analytics::events()[1].name, "");

  std::ifstream log(world.dataDir() / Analytics::kFileName);
  std::string line;
  std::getline(log, line);
  EXPECT_NE(line.find("\"level_index\":\"7\""), std::string::npos) << line;
}

TEST(EngineAnalyticsTest, AFailedAppendIsLoggedAndTheEventStillKept) {
  World world;
  // A directory already holding the log's name makes opening the file for writing fail.
  std::filesystem::create_directory(world.dataDir() / Analytics::kFileName);  // unwritable
  Analytics::customEvent("PauseResume");
  EXPECT_EQ(Analytics::events().size(), 1u);
  EXPECT_TRUE(world.logContains("PauseResume"));
}

TEST(VarnAnalysisTest, RoutingByBackEnd) {
  World world;
  auto& manager = spawn<game::VarnAnalysisManager>(world, "Varn");
  manager.AdAnalysis("ADMOB_STATIC");
  manager.CustomeAdAnalysis("Cross_Promo");
  manager.miniEvents("Opened");
  // From here the type is not ENGINE, so the two "dropped" calls add nothing: five calls leave
  // three events.
  manager.analyticsType = AnalyticsType::FIREBASE;
  manager.AdAnalysis("dropped");
  manager.analyticsType = AnalyticsType::NONE;
  manager.CustomeAdAnalysis("dropped");
  ASSERT_EQ(Analytics::events().size(), 3u);
  EXPECT_EQ(Analytics::events()[0].name, "Ads_Analysis");
  EXPECT_EQ(*Analytics::events()[0].parameter("1.0.0"), "ADMOB_STATIC");
  EXPECT_EQ(*Analytics::events()[1].parameter("1.0.0"), "Cross_Promo");
  EXPECT_EQ(*Analytics::events()[2].parameter("Events"), "Opened");
  EXPECT_TRUE(world.logContains("No analytics sent"));

  // The type is still NONE at this point, so finding ENGINE afterwards can only come from enabling
  // the component again.
  manager.setEnabled(false);
  manager.setEnabled(true);  // enabling always returns to the engine's service
  EXPECT_EQ(manager.analyticsType, AnalyticsType::ENGINE);
}

TEST(VarnAnalysisTest, TheParameterKeyIsTheApplicationVersion) {
  World world;
  // The stream is a temporary and closes at the end of the statement, so the version is on disk
  // before the manager sends its event.
  std::ofstream(world.dataDir() / "settings.json") << R"({"version": "2.3.1"})";
  spawn<game::VarnAnalysisManager>(world, "Varn").AdAnalysis("ADMOB_VIDEO");
  ASSERT_EQ(Analytics::events().size(), 1u);
  EXPECT_NE(Analytics::events()[0].parameter("2.3.1"), nullptr);
}

TEST(SingletonTest, FoundOrMadeOnceAndASecondCopyDestroysItself) {
  World world;
  game::AnalyticsManager& made = game::AnalyticsManager::Instance();
  EXPECT_EQ(made.gameObject().name(), "AnalyticsManager");
  EXPECT_EQ(&game::AnalyticsManager::Instance(), &made);
  // A Ref turns false once its object is destroyed, so it can still be asked after the step, where
  // a plain reference would dangle.
  engine::Ref<engine::GameObject> second = &world.scene().createObject("again");
  second->addComponent<game::AnalyticsManager>();
  world.step();
  EXPECT_FALSE(second);
  EXPECT_EQ(game::AnalyticsManager::instance.get(), &made);
}

}  // namespace
