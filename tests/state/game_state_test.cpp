/*
 * Checks the game values that MConstants keeps in static members and the answers it derives from
 * them. Statics outlive a test, so each test first builds a World, which brings them back to their
 * defaults. It then sets a level or a reachability and reads the result.
 */
#include <gtest/gtest.h>

#include "platform/device/application.h"
#include "platform/testkit/world.h"
#include "state/MConstants.h"

using game::GAME_MODES;
using game::MConstants;

namespace {

TEST(MConstantsTest, EveryNewEngineStartsFromTheClassDefaults) {
  {
    // This world ends with the block, but the statics changed here live on. Only the start of the
    // second world can account for the defaults found afterwards.
    engine::testkit::World world;
    MConstants::isGameOver = true;
    MConstants::CurrentLevelNumber = 9;
    MConstants::CurrentGameMode = GAME_MODES::FREE;
    MConstants::Env_2 = "elsewhere";
    MConstants::ISNATIVE_AD_LOADED(true);
  }
  engine::testkit::World world;
  // The whole comparison also covers values not named below. The single checks pin the literals,
  // which it cannot do, as both of its sides would change together.
  EXPECT_EQ(MConstants::values, game::MConstantsValues{});
  EXPECT_EQ(MConstants::CurrentLevelNumber, 1);
  EXPECT_EQ(MConstants::CurrentGameMode, GAME_MODES::LEVEL);
  EXPECT_EQ(MConstants::MAX_LEVELS, 30);
  EXPECT_FALSE(MConstants::isGameOver);
  EXPECT_FALSE(MConstants::isPlayerWin);
  EXPECT_FALSE(MConstants::ISNATIVE_AD_LOADED());
  EXPECT_EQ(MConstants::Env_1, "Offroad_Jeep_Env");
  EXPECT_EQ(MConstants::Env_2, "Offroad_Jeep_Env_Snow");
  EXPECT_EQ(MConstants::Env_3, "Offroad_Jeep_Env_Autumn");
}

TEST(MConstantsTest, EnvironmentOfEachLevel) {
  engine::testkit::World world;
  // The environments repeat every three levels: 4 is back at 0, and 30 gives 29 % 3 = 2. Level -1
  // must give 1, where a plain (level - 1) % 3 would give -2.
  const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 0}, {29, 1}, {30, 2}, {-1, 1}};
  for (auto [level, env] : cases) {
    MConstants::CurrentLevelNumber = level;
    EXPECT_EQ(MConstants::GetEnv(), env) << "level " << level;
  }
}

TEST(MConstantsTest, InternetFollowsReachability) {
  engine::testkit::World world;
  using engine::Reachability;
  const std::pair<Reachability, bool> cases[] = {{Reachability::NotReachable, false},
                                                 {Reachability::ViaCarrierDataNetwork, true},
                                                 {Reachability::ViaLocalAreaNetwork, true}};
  for (auto [reachability, online] : cases) {
    engine::Application::setInternetReachability(reachability);
    EXPECT_EQ(MConstants::IsInternetConnection(), online);
  }
}

TEST(MConstantsTest, RateLinkIsTheStoreDetailsPageOfTheGame) {
  engine::testkit::World world;
  EXPECT_EQ(MConstants::RATE_US(),
            "https://play.google.com/store/apps/details?id=com.example.mudwhisker");
}

}  // namespace
