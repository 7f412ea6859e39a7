/*
 * Checks the two cranes that load the cargo in a dog level's opening cut scene: CraneAnimation,
 * driven by events in an animation clip, and CraneWorking, which takes a turntable and an arm
 * through five phases. CraneMission builds what both need, a mission scene with one level, cameras
 * and display cars; ClipCrane and WorkingCrane add their own machine and wake the scene as their
 * last step. The tests then advance the world's clock and compare the scene before, during and
 * after the cut scene. The static flag MConstants::startgame tells them that play has begun.
 */
#include <gtest/gtest.h>

#include <string>

#include "mission/mission_scene.h"
#include "platform/media/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "world/CraneAnimation.h"
#include "world/CraneWorking.h"
#include "world/Cranework.h"
#include "world_scene.h"

using engine::GameObject;
using engine::testkit::World;
using game::GAME_MODES;
using game::MConstants;

namespace {

// The level's goodType serves as the index into the crates, so kCrate has to stay below kCrates.
// One test also activates kCrate + 1, which must be a valid index too.
constexpr int kCrates = 7;
constexpr int kCrate = 2;  // the level's goodType

// Parts that the cut scene is expected to switch on are made with active false, so finding them
// active later proves that the crane did it.
GameObject& child(World& world, GameObject& parent, std::string name, bool active = true) {
  GameObject& object = world.scene().createObject(std::move(name), &parent.transform());
  object.setActive(active);
  return object;
}

// A mission scene with one level; a dog level unless told otherwise, whose crane stands
// at (50, 0, 50) facing east. The walkable dog is there but never walks.
struct CraneMission {
  // The extra parentheses turn the commas into operators: the mission is chosen first, then the
  // progress is made, and only then is MissionScene built from world. Without them the three would
  // be separate constructor arguments.
  CraneMission(World& world, GAME_MODES mode, bool dogLevel)
      : world(world), m((mwtest::chooseMission(mode), mwtest::progress(), world)) {
    engine::Scene& s = world.scene();
    level = &m.addLevel({0, 0, 0});
    level->dogLevel = dogLevel;
    level->goodType = static_cast<game::GOODS_TYPES>(kCrate);
    // Matched to the cameras by index: 0 and 2 take part in the cut scene, while 1 has to stay
    // off.
    level->Cranecameras = {true, false, true};
    GameObject& marker = child(world, level->gameObject(), "CranePosition");
    // The yaw of 90 carries into the expected angles: a part at local yaw 45 on the placed crane
    // faces 135 in the world.
    marker.transform().setPositionAndRotation({50, 0, 50}, engine::fromEuler({0, 90, 0}));
    level->Craneposition = &marker;
    level->dogPosition = &marker;
    GameObject& dog = s.createObject("Dog");
    dog.setActive(false);
    m.levels->dogs.emplace_back(&dog);
    GameObject& parked = s.createObject("Parked");
    parked.setActive(false);
    m.levels->dummyCars.emplace_back(&parked);
    objective = &s.createObject("Objective");
    objective->setActive(false);
    m.hud->objectivePanel = objective;
    root = &s.createObject("CraneSet");
    skip = &s.createObject("Skip");
    skip->setActive(false);
    for (int i = 0; i < 3; ++i) cameras.emplace_back(&child(world, *root, "CraneCamera", false));
    // Only the first car is expected on show; the second is there to prove that the others stay
    // hidden.
    for (int i = 0; i < 2; ++i) cars.emplace_back(&child(world, *root, "DisplayCar", false));
  }
  // Zero while the cut scene runs, since the player's car is spawned at the start of play.
  // Starting twice would show up as a count of 2.
  int players() const { return static_cast<int>(engine::findGameObjectsWithTag("Player").size()); }

  World& world;
  mwtest::MissionScene m;
  game::Level* level = nullptr;
  GameObject* objective = nullptr;
  GameObject* root = nullptr;
  GameObject* skip = nullptr;
  std::vector<engine::Ref<GameObject>> cameras;
  std::vector<engine::Ref<GameObject>> cars;
};

// The clip lifts the crate at 1 s and lets it go at 2 s.
struct ClipCrane : CraneMission {
  ClipCrane(World& world, GAME_MODES mode = GAME_MODES::LEVEL, bool dogLevel = true)
      : CraneMission(world, mode, dogLevel) {
    crane = &root->addComponent<game::CraneAnimation>();
    GameObject& upper = child(world, *root, "Upper");
    GameObject& arm = child(world, upper, "Arm");
    arm.transform().setLocalPosition({0, 6, 4});
    GameObject& upperRest = child(world, *root, "UpperRest");
    // The rest pose differs from the upper part's own starting yaw of 0, so a part that was never
    // put back cannot pass for one at rest.
    upperRest.transform().setLocalEulerAngles({0, 45, 0});
    crane->upperPart = &upper.transform();
    crane->craneArm = &arm.transform();
    crane->resetUpperPart = &upperRest.transform();
    crane->resetCraneArm = &child(world, *root, "ArmRest").transform();
    crate = &child(world, *root, "Crate");
    // The crate gets a collider but no Rigidbody, so a Rigidbody found later must have been added
    // by the drop.
    crate->addComponent<engine::BoxCollider>(glm::vec3(1));
    crane->goods = crate;
    crane->SkipButton = skip;
    crane->VehicleCamera = &m.camera->gameObject();
    crane->Playercars = cars;
    for (int i = 0; i < kCrates; ++i)
      crane->Goods.emplace_back(&child(world, *root, "Kind", false));
    crane->Camera = cameras;
    for (int i = 0; i < 2; ++i) {
      GameObject& button = world.scene().createObject("HudButton");
      button.addComponent<engine::Image>("button");
      crane->Buttons.emplace_back(&button);
    }
    // The events name the crane's methods as text, so the strings have to match the method names.
    // The clip lasts 6 s and play starts at 5 s, so the animation is still under way when the
    // start has to disable it.
    auto& animation = root->addComponent<engine::Animation>();
    animation.addClip(
        {"Load", 6.0f, false, {{1.0f, {}, "SetGoodsParent"}, {2.0f, {}, "SetGoodsParentBack"}}});
    // Waking comes after the wiring, so the crane starts with its references set.
    m.wake();
  }
  bool buttonsShown() const {
    // True only if the images of both buttons are enabled. A false result therefore says that at
    // least one is hidden, not that both are.
    bool shown = true;
    for (const auto& b : crane->Buttons) shown &= b->getComponent<engine::Image>()->enabled();
    return shown;
  }
  game::CraneAnimation* crane = nullptr;
  GameObject* crate = nullptr;
};

// The drop comes at 2 s, so play is due at 5 s. The checks fall at about 1.1 s (carried), 2.1 s
// (dropped), 4.9 s (no player yet) and 5.2 s (playing), close on both sides of the start.
TEST(CraneAnimation, ADogLevelPlaysTheClipAndStartsPlayThreeSecondsAfterTheDrop) {
  World world;
  ClipCrane c(world);
  world.step();
  EXPECT_TRUE(c.skip->activeSelf());
  EXPECT_FALSE(c.m.camera->gameObject().activeSelf());
  EXPECT_EQ(c.root->transform().position(), glm::vec3(50, 0, 50));
  EXPECT_TRUE(c.cars[0]->activeSelf());
  EXPECT_FALSE(c.cars[1]->activeSelf());
  EXPECT_TRUE(c.crane->Goods[kCrate]->activeSelf());
  EXPECT_FALSE(c.buttonsShown());
  EXPECT_FALSE(MConstants::startgame);
  EXPECT_TRUE(c.cameras[0]->activeSelf());
  EXPECT_FALSE(c.cameras[1]->activeSelf());
  EXPECT_TRUE(c.cameras[2]->activeSelf());

  world.runFor(1.1);
  EXPECT_EQ(c.crate->transform().parent(), c.crane->craneArm.get()) << "it swings with the arm";
  world.runFor(1.0);
  EXPECT_EQ(c.crate->transform().parent(), &c.root->transform());
  EXPECT_NE(c.crate->getComponent<engine::Rigidbody>(), nullptr) << "falling";
  world.runFor(2.8);
  EXPECT_EQ(c.players(), 0);
  world.runFor(0.3);
  EXPECT_EQ(c.players(), 1);
  EXPECT_TRUE(c.crane->GameStarted);
  EXPECT_TRUE(MConstants::startgame);
  EXPECT_TRUE(c.m.camera->gameObject().activeSelf());
  EXPECT_FALSE(c.skip->activeSelf());
  for (const auto& camera : c.cameras) EXPECT_FALSE(camera->activeSelf());
  for (const auto& car : c.cars) EXPECT_FALSE(car->activeSelf());
  EXPECT_FALSE(c.crane->Goods[kCrate]->activeSelf());
  EXPECT_TRUE(c.buttonsShown());
  EXPECT_FALSE(c.root->getComponent<engine::Animation>()->enabled());
  // The crane set faces 90 and the rest pose adds a local 45, which gives 135 in world space.
  EXPECT_NEAR(c.crane->upperPart->eulerAngles().y, 90.0f + 45.0f, 0.01f) << "back at rest";
  EXPECT_TRUE(c.objective->activeSelf()) << "the first level shows its objective";
}

TEST(CraneAnimation, SkippingBeforeTheScheduledStartLeavesThatStartNothingToDo) {
  World world;
  ClipCrane c(world);
  world.runFor(2.5);  // the crate is let go; play is due at 5 s
  // Skipping at 2.5 s spawns the player. The 4 s that follow run past the start scheduled for 5 s,
  // which must not spawn a second one.
  c.crane->StartGame();
  EXPECT_EQ(c.players(), 1);
  world.runFor(4.0);
  EXPECT_EQ(c.players(), 1);
}

TEST(CraneAnimation, FreeModeStartsAtOnceAndOtherLevelsAreLeftAlone) {
  {
    // Each case has its own scope, so the first World is gone before the second is built.
    World world;
    ClipCrane c(world, GAME_MODES::FREE);
    world.runFor(0.5);
    EXPECT_TRUE(c.crane->GameStarted);
    EXPECT_GE(c.players(), 1);
    EXPECT_FALSE(c.objective->activeSelf()) << "free driving has no objective";
  }
  {
    World world;
    ClipCrane c(world, GAME_MODES::LEVEL, false);
    world.runFor(0.5);
    EXPECT_FALSE(c.crane->GameStarted);
    EXPECT_FALSE(c.skip->activeSelf());
    for (const auto& camera : c.cameras) EXPECT_FALSE(camera->activeSelf());
    EXPECT_FALSE(c.crane->Goods[kCrate]->activeSelf());
  }
}

// The working crane: its turntable and arm under the CraneSet, the poses beside them, the
// crates in a row under "Crates".
struct WorkingCrane : CraneMission {
  // The before hook runs once the crane is wired but before the scene wakes, so a test can alter
  // poses or crates that the crane then starts with.
  WorkingCrane(World& world, GAME_MODES mode = GAME_MODES::LEVEL, bool dogLevel = true,
               const std::function<void(WorkingCrane&)>& before = {})
      : CraneMission(world, mode, dogLevel) {
    owner = &root->addComponent<game::CraneWorking>();
    GameObject& craneObject = child(world, *root, "Crane", false);
    work = &craneObject.addComponent<game::Cranework>();
    GameObject& turntable = child(world, craneObject, "Turntable");
    GameObject& arm = child(world, turntable, "Arm");
    // The arm sits at height 3, while T4 lies at height 4 and 10 units ahead, which is about 5.7
    // degrees above level. Turning towards it from T2's pitch of 10, the arm passes T4's own pitch
    // of 5 on the way, and that ends the phase.
    arm.transform().setLocalPosition({0, 3, 0});
    auto pose = [&](GameObject& parent, const char* name, glm::vec3 euler, glm::vec3 at = {}) {
      GameObject& marker = child(world, parent, name);
      marker.transform().setLocalPosition(at);
      marker.transform().setLocalEulerAngles(euler);
      return &marker.transform();
    };
    work->UperRotator = &turntable;
    work->Cranearm = &arm;
    // T1, T2 and T4 are pitches for the arm and hang under the turntable, so they turn along with
    // it. T3 and T5 are yaws for the turntable and hang under the crane instead: as children of
    // the turntable they would move with the part that is meant to reach them.
    work->T1 = pose(turntable, "T1", {30, 0, 0});
    work->T2 = pose(turntable, "T2", {10, 0, 0});
    work->T3 = pose(craneObject, "T3", {0, 90, 0});
    // Aimed at from the arm, T4 lies a little above: the arm rises until its pitch is 5.
    work->T4 = pose(turntable, "T4", {5, 0, 0}, {0, 4, 10});
    work->T5 = pose(craneObject, "T5", {0, 0, 0});
    work->speed = 90.0f;
    crates = &child(world, *root, "Crates");
    for (int i = 0; i < kCrates; ++i) {
      GameObject& crate = child(world, *crates, "Crate" + std::to_string(i), false);
      // The crates share one spot, so whichever kind the level picks is where the arm comes down.
      crate.transform().setLocalPosition({0, 0, 3});
      crate.addComponent<engine::BoxCollider>(glm::vec3(1));
      crateList.emplace_back(&crate);
    }
    owner->Goods = crates;
    owner->Crane = &craneObject;
    owner->SkipButton = skip;
    owner->DummyCrane = &child(world, *root, "DummyCrane", false);
    owner->VehicleCamera = &m.camera->gameObject();
    owner->Playercars = cars;
    owner->Camera = cameras;
    GameObject& pause = world.scene().createObject("PauseButton");
    owner->Deative.emplace_back(&pause.addComponent<engine::Button>());
    if (before) before(*this);
    m.wake();
  }
  // The phase running now: 1 to 5, 0 between 4 and 5 and when done.
  int phase() const {
    // Reports the lowest flag that is set, so if two were ever set at once only the earlier phase
    // would be seen.
    const bool flags[] = {work->tt1, work->tt2, work->tt3, work->tt4, work->tt5};
    for (int i = 0; i < 5; ++i) {
      if (flags[i]) return i + 1;
    }
    return 0;
  }

  game::CraneWorking* owner = nullptr;
  game::Cranework* work = nullptr;
  GameObject* crates = nullptr;
  std::vector<engine::Ref<GameObject>> crateList;  // by kind, wherever they are moved
};

TEST(CraneWorking, TheCraneRunsItsPhasesInOrderAndEndsTheCutScene) {
  World world;
  WorkingCrane c(world);
  world.step();
  EXPECT_EQ(game::CraneWorking::instance.get(), c.owner);
  EXPECT_EQ(c.root->transform().position(), glm::vec3(50, 0, 50));
  EXPECT_TRUE(c.crateList[kCrate]->activeSelf());
  EXPECT_TRUE(c.owner->Crane->activeSelf());
  EXPECT_FALSE(c.m.camera->gameObject().activeSelf());
  EXPECT_FALSE(c.owner->Deative[0]->interactable());
  EXPECT_TRUE(c.skip->activeSelf());
  EXPECT_FALSE(MConstants::startgame);
  EXPECT_TRUE(c.cameras[0]->activeSelf() && !c.cameras[1]->activeSelf() &&
              c.cameras[2]->activeSelf());

  // The list starts with the phase after the first step and grows only on a change, so it holds
  // the order of the phases and not their length. The condition records the phase before it reads
  // startgame, which lets the closing 0 get in.
  std::vector<int> phases{c.phase()};
  bool carried = false;
  world.runUntil(
      [&] {
        if (c.phase() != phases.back()) phases.push_back(c.phase());
        // The reference turns false once the dropped crate is destroyed, so it is tested before
        // the parent is read.
        carried |= c.crateList[kCrate] &&
                   c.crateList[kCrate]->transform().parent() == &c.work->Cranearm->transform();
        return MConstants::startgame;
      },
      10.0);
  EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 4, 0, 5, 0}));
  EXPECT_TRUE(carried);
  EXPECT_FALSE(c.crateList[kCrate]) << "the dropped crate is cleared away";
  EXPECT_FALSE(c.owner->Crane->activeSelf());
  EXPECT_TRUE(c.owner->DummyCrane->activeSelf());
  EXPECT_TRUE(c.m.camera->gameObject().activeSelf());
  EXPECT_TRUE(c.owner->Deative[0]->interactable());
  EXPECT_FALSE(c.skip->activeSelf());
  EXPECT_FALSE(c.cars[0]->activeSelf());
  EXPECT_NEAR(c.work->UperRotator->transform().eulerAngles().y, 90.0f, 0.02f)
      << "back to T5, which faces as the crane does";
}

TEST(CraneWorking, PhasesEndWithinATolerance) {
  // Turned to a pose whose angles do not come back exactly from the arm's own rotation.
  World world;
  // If a phase waited for exactly equal angles, these values could keep it from ending, and
  // runUntil would give up after 10 s and return false.
  WorkingCrane c(world, GAME_MODES::LEVEL, true, [](WorkingCrane& w) {
    w.work->T2->setLocalEulerAngles({10.123457f, 0, 0});
    w.work->T3->setLocalEulerAngles({0, 77.77777f, 0});
  });
  EXPECT_TRUE(world.runUntil([&] { return MConstants::startgame; }, 10.0));
}

// What a skip has to put away depends on the crate's parent. Before the pick-up it is still under
// Crates, so hiding that container is enough and the crate survives. In phase 3 it hangs on the
// arm, out of the container's reach, so the crate itself is destroyed and the container stays
// active.
TEST(CraneWorking, SkippingPutsAwayTheCratesOrTheCarriedOne) {
  {
    SCOPED_TRACE("before the pick-up");
    World world;
    WorkingCrane c(world);
    world.step();
    c.owner->GameStarts();
    EXPECT_FALSE(c.crates->activeSelf());
    EXPECT_TRUE(c.crateList[kCrate]);
    EXPECT_TRUE(MConstants::startgame);
  }
  {
    SCOPED_TRACE("while carrying");
    World world;
    WorkingCrane c(world);
    ASSERT_TRUE(world.runUntil([&] { return c.phase() == 3; }, 5.0));
    c.owner->GameStarts();
    world.step();
    EXPECT_FALSE(c.crateList[kCrate]);
    EXPECT_TRUE(c.crates->activeSelf());
    EXPECT_FALSE(c.owner->Crane->activeSelf()) << "the machine stops where it is";
  }
}

// Both crates stand at the same spot, so the arm reaches them together. By phase 2 one has been
// taken, and the other must still be a child of Crates.
TEST(CraneWorking, NeighbouringCratesOnlyTheFirstIsPicked) {
  World world;
  WorkingCrane c(world, GAME_MODES::LEVEL, true,
                 [](WorkingCrane& w) { w.crateList[kCrate + 1]->setActive(true); });
  ASSERT_TRUE(world.runUntil([&] { return c.phase() == 2; }, 5.0));
  EXPECT_EQ(c.work->activeGoods.get(), c.crateList[kCrate].get());
  EXPECT_EQ(c.crateList[kCrate + 1]->transform().parent(), &c.crates->transform());
}

// Unlike CraneAnimation, which leaves a level without a dog alone, CraneWorking starts play itself
// in both cases. It also swaps in the dummy crane and leaves no instance behind.
TEST(CraneWorking, FreeModeAndOtherLevelsStartAtOnce) {
  for (auto [mode, dog] :
       {std::pair{GAME_MODES::FREE, true}, std::pair{GAME_MODES::LEVEL, false}}) {
    SCOPED_TRACE(mode == GAME_MODES::FREE ? "free" : "not a dog level");
    World world;
    WorkingCrane c(world, mode, dog);
    world.step();
    EXPECT_TRUE(MConstants::startgame);
    EXPECT_FALSE(game::CraneWorking::instance);
    EXPECT_FALSE(c.owner->Crane->activeSelf());
    EXPECT_TRUE(c.owner->DummyCrane->activeSelf());
    EXPECT_FALSE(c.crates->activeSelf());
  }
}

}  // namespace
