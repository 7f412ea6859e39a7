/*
 * Checks the dog carried as cargo: which one is shown, how reported losses fail a mission, and how
 * the cargo is rebuilt. GoodCounter() takes the reports and compares them with the level's
 * tolerance; going past it schedules a failure for the next frame, which freezes the vehicle for
 * about two seconds. ReviveGoods() hides the original dog and puts a fresh copy in its place a
 * moment later. The last test drops a single piece on a floor to see which contacts mark it as
 * dropped.
 */
#include <gtest/gtest.h>

#include "mission/GoodsCollision.h"
#include "mission/mission_scene.h"
#include "platform/physics/collision.h"

using engine::GameObject;
using engine::testkit::World;
using game::GAME_MODES;
using game::GOODS_TYPES;
using game::GoodsCopntroller;
using game::MConstants;
using mwtest::MissionScene;

namespace {

// Returns the indexes of the active dogs, so a test can check both which one is shown and that no
// other is.
std::vector<int> shownKinds(const GoodsCopntroller& goods) {
  std::vector<int> shown;
  for (int i = 0; i < mwtest::kDogKinds; ++i) {
    if (goods.GoodsItemList[i]->activeSelf()) shown.push_back(i);
  }
  return shown;
}

// The hold is seen through the rigidbody: while it is kinematic, physics forces do not move the
// vehicle.
bool frozen(const MissionScene& m) {
  return m.player()->getComponent<engine::Rigidbody>()->isKinematic();
}

class Cargo : public ::testing::Test {
 protected:
  // A mission carrying the Amstaff with the given tolerance.
  GoodsCopntroller& start(int tolerance = 2, bool pickUp = false) {
    mwtest::chooseMission();
    game::Level& level = m.addLevel();
    level.goodType = GOODS_TYPES::Amstaff_SV_IP_MX;
    level.goodsPercentage = tolerance;
    level.isPickUpLevel = pickUp;
    m.wake();
    world.step();
    return *m.cargo();
  }

  // Members are constructed in the order they are declared, and the scene is built from the world,
  // so the world must stay first.
  World world;
  MissionScene m{world};
};

TEST(CargoKinds, TheMissionsDogIsAboardFromTheFirstFrameInEveryKindOfLevel) {
  for (bool pickUp : {false, true}) {
    World world;
    MissionScene m(world);
    mwtest::chooseMission();
    game::Level& level = m.addLevel();
    level.goodType = GOODS_TYPES::Bulldog_SV_IP_MX_BRM;
    level.goodsPercentage = 4;
    level.isPickUpLevel = pickUp;
    m.wake();
    world.step();
    GoodsCopntroller& goods = *m.cargo();
    // This goods type is entry 5 of the list; the Amstaff used by the fixture is entry 3.
    EXPECT_EQ(shownKinds(goods), std::vector<int>{5}) << pickUp;
    EXPECT_EQ(goods.goods2.get(), goods.GoodsItemList[5]->getComponent<game::Goods2>());
    EXPECT_EQ(goods.value, 4);
    EXPECT_EQ(GoodsCopntroller::instance.get(), &goods);
    EXPECT_EQ(goods.player.get(), m.player());
  }
}

TEST_F(Cargo, TheReportPastTheToleranceFailsTheMissionAndHoldsTheVehicle) {
  GoodsCopntroller& goods = start(2);
  // Cleared here so that finding it true later shows that the failure set it.
  MConstants::setGoosText = false;
  goods.GoodCounter();
  goods.GoodCounter();
  EXPECT_EQ(MConstants::Goodscounter, 2);
  world.step();
  EXPECT_FALSE(MConstants::isGameOver);

  // With a tolerance of 2, the first two reports are only counted. The third goes past it, sets
  // the counter back to 1 and leaves the failure to the next step.
  goods.GoodCounter();
  EXPECT_EQ(MConstants::Goodscounter, 1);  // counting starts again
  EXPECT_FALSE(MConstants::isGameOver);    // the failure comes next frame
  world.step();
  EXPECT_TRUE(MConstants::isGameOver);
  EXPECT_FALSE(MConstants::isPlayerWin);
  EXPECT_TRUE(MConstants::Dropgoods);
  EXPECT_TRUE(MConstants::setGoosText);
  EXPECT_TRUE(m.gameOverMenu->activeSelf());
  EXPECT_TRUE(frozen(m));
  EXPECT_TRUE(goods.timestart);

  // Reports during the hold change nothing.
  goods.GoodCounter();
  goods.GoodCounter();
  EXPECT_EQ(MConstants::Goodscounter, 1);

  // The hold lasts about two seconds: still frozen at 1.9 s, free by 2.1 s. Its end also clears
  // Dropgoods and timestart.
  world.runFor(1.9);
  EXPECT_TRUE(frozen(m));
  world.runFor(0.2);
  EXPECT_FALSE(frozen(m));
  EXPECT_FALSE(MConstants::Dropgoods);
  EXPECT_FALSE(goods.timestart);
}

TEST_F(Cargo, AReportAfterTheMissionEndedOnlyResetsTheCount) {
  GoodsCopntroller& goods = start(1);
  goods.GoodCounter();
  MConstants::isGameOver = true;
  // The second report passes the tolerance of 1 and resets the count, but with the mission already
  // over no failure follows and the menu stays closed.
  goods.GoodCounter();
  EXPECT_EQ(MConstants::Goodscounter, 1);
  world.runFor(0.1);
  EXPECT_FALSE(MConstants::Dropgoods);
  EXPECT_FALSE(m.gameOverMenu->activeSelf());
}

TEST_F(Cargo, AWinInTheFrameBeforeTheFailureKeepsTheWin) {
  // With a tolerance of 0 the very first report is already too many.
  GoodsCopntroller& goods = start(0);
  goods.GoodCounter();    // fails next frame...
  m.hud->GameComplete();  // ...but the finish comes first
  world.runFor(0.2);
  EXPECT_TRUE(MConstants::isPlayerWin);
  EXPECT_FALSE(MConstants::Dropgoods);
  EXPECT_FALSE(goods.timestart);
}

TEST(CargoFreeMode, ShowsARandomDogAndNeverCountsOrFails) {
  World world;
  mwtest::chooseMission(GAME_MODES::FREE);
  MissionScene m(world);
  m.wake();
  world.runFor(0.5);
  GoodsCopntroller& goods = *m.cargo();
  EXPECT_EQ(shownKinds(goods).size(), 1u);
  for (int i = 0; i < 3; ++i) goods.GoodCounter();
  world.runFor(0.2);
  EXPECT_EQ(MConstants::Goodscounter, 0);
  EXPECT_FALSE(MConstants::isGameOver);
  EXPECT_FALSE(MConstants::Dropgoods);
  // And there is no cargo to rebuild.
  goods.ReviveGoods();
  // Longer than the 0.25 s in which a rebuild shows its copy in a career mission, so a late copy
  // would be noticed.
  world.runFor(0.3);
  EXPECT_EQ(goods.Cargo.get(), nullptr);
}

TEST_F(Cargo, RebuildingReplacesTheDogWithAFreshCopyInItsPlace) {
  GoodsCopntroller& goods = start(2);
  GameObject& dog = *goods.GoodsItemList[3];
  // A leftover count and a turned vehicle give the rebuild something to correct: the count must
  // return to 0 and the cargo's parent must face 90 degrees like the player.
  goods.goods2->Totalgoods = 7;
  m.player()->transform().setEulerAngles({0, 90, 0});
  // Remembers the log length, so that only entries written by the rebuild are searched for errors.
  std::size_t errors = world.logEntries().size();

  goods.ReviveGoods();  // the first one has no earlier copy to remove
  EXPECT_EQ(goods.GoodsItemList[3]->getComponent<game::Goods2>()->Totalgoods, 0);
  EXPECT_FALSE(dog.activeSelf());
  EXPECT_NEAR(goods.transform().parent()->eulerAngles().y, 90.0f, 0.01f);
  // The copy comes with a delay: absent after 0.1 s, present by 0.25 s.
  world.runFor(0.1);
  EXPECT_EQ(goods.Cargo.get(), nullptr);
  world.runFor(0.15);
  ASSERT_NE(goods.Cargo.get(), nullptr);
  GameObject& copy = *goods.Cargo;
  EXPECT_EQ(copy.transform().parent(), &goods.transform());
  EXPECT_LT(glm::distance(copy.transform().position(), dog.transform().position()), 1e-4f);
  EXPECT_EQ(goods.goods2.get(), copy.getComponent<game::Goods2>());
  EXPECT_EQ(goods.value, 2);
  for (std::size_t i = errors; i < world.logEntries().size(); ++i) {
    EXPECT_NE(world.logEntries()[i].level, engine::LogLevel::Error) << world.logEntries()[i].text;
  }

  // The plain reference dangles once the second rebuild destroys this copy. The Ref tests false
  // from then on, which is how its removal is seen.
  engine::Ref<GameObject> first = &copy;
  goods.ReviveGoods();
  world.runFor(0.3);
  EXPECT_FALSE(first);
  ASSERT_NE(goods.Cargo.get(), nullptr);
}

TEST(GoodsCollision, MarksAPieceOnItsFirstRealHit) {
  struct Case {
    const char* tag;
    GAME_MODES mode;
    bool dropped;
  };
  // A hit marks the piece in a career mission when it meets an ordinary object. Other goods and
  // the trail collider do not count, and in free driving even an untagged floor does not.
  const Case cases[] = {{"Untagged", GAME_MODES::LEVEL, true},
                        {"Goods", GAME_MODES::LEVEL, false},
                        {"TrailCollider", GAME_MODES::SNOW, false},
                        {"Untagged", GAME_MODES::FREE, false}};
  for (const auto& c : cases) {
    World world;
    mwtest::chooseMission(c.mode);
    GameObject& piece = world.scene().createObject("Piece");
    piece.transform().setPosition({0, 3, 0});
    piece.addComponent<engine::BoxCollider>(glm::vec3(0.5f));
    piece.addComponent<engine::Rigidbody>();
    auto& marker = piece.addComponent<game::GoodsCollision>();
    GameObject& floor = world.scene().createObject("Floor");
    floor.setTag(c.tag);
    floor.addComponent<engine::BoxCollider>(glm::vec3(10, 1, 10));
    // The first row must be marked within this time, which shows that the fall is long enough for
    // the rows that expect no mark.
    world.runFor(1.5);
    EXPECT_EQ(marker.isDropped, c.dropped) << c.tag << " " << static_cast<int>(c.mode);
  }
}

}  // namespace
